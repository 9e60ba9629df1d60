<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>О программе Tessaron</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Показывает третью степень двучлена, (a+b)³ = a³ + 3a²b + 3ab² + b³, в виде куба с длиной ребра a+b, разрезанного на восемь частей, и позволяет его вращать; во втором окне так же показана третья степень трёхчлена, (a+b+c)³, из 27 частей.&lt;/p&gt;&lt;p&gt;Свободное программное обеспечение под лицензией GNU General Public License версии 3 или более поздней (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Собрано с Qt %2, работает с Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>Выражение ещё не введено.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>Перед «%1» не хватает выражения.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>После «%1» не хватает выражения.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>После «%1» перед «%2» не хватает выражения.</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>«%1» не может входить в выражение.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>«%1» после «%2» не может входить в выражение.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>Переменные обозначаются строчными буквами: «%1» не может входить в выражение.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>Переменные обозначаются строчными буквами: «%1» после «%2» не может входить в выражение.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>После «%1» не хватает скобки «)».</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>Для скобки «)» после «%1» не хватает скобки «(».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>После «%1» не хватает показателя степени — целого числа.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>Показатель степени «%1» слишком большой.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>Показатель степени «%1» после «%2» слишком большой.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>Между «%1» и «%2» не хватает знака действия.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>После «%1» должны идти цифры дробной части.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>После «%1» стоит деление на 0.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>После «%1» стоит деление на «%2»: здесь делить можно только на числа.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>После «%1» слишком много скобок, вложенных друг в друга.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>Выражение слишком большое, чтобы его вычислить.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>Число «%1» слишком большое.</translation>
    </message>
</context>
<context>
    <name>AlgebraSeries</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list of words</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Multipliziere aus: %1</source>
        <translation>Раскройте скобки: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>Разложите на множители: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>Выделите полный квадрат: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>Заполните пропуски: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>Вычислите устно: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>Задание %1 из %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>Не хватает среднего члена −2ab: (a − b)² не равно a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>Не хватает среднего члена 2ab: (a + b)² не равно a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>Средний член равен 2ab, а не ab: на рисунке это две полосы ab.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>Неверный знак среднего члена.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>Неверный знак при b²: квадрат никогда не бывает отрицательным.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² не равно a² − b²: не хватает среднего члена −2ab, а b² берётся со знаком плюс.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>Число перед переменной тоже возводится в степень: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>Квадрат отрицательного числа положителен: %1, как (−3)² = 9 (но −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>Неверный знак при b²: в произведении (a + b)(a − b) член b² вычитается.</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>В произведении (a + b)(a − b) члены ab и −ab взаимно уничтожаются: среднего члена не остаётся.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ не равно a³ − b³: не хватает членов с a²b и ab².</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ не равно a³ + b³: не хватает членов с a²b и ab².</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>Члены a²b и ab² встречаются по три раза: 3a²b и 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>Неверные знаки: в (a − b)³ они чередуются: +, −, +, −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>Множитель %1 перед скобкой умножается на каждый член.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>Не хватает множителя %1 перед скобкой.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² — это не квадрат двучлена, а произведение суммы и разности.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>В выражении есть средний член: это квадрат двучлена, а не a² − b².</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>Неверный знак в скобке: он должен совпадать со знаком среднего члена.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>Сумма квадратов, например a² + b², не раскладывается на множители.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>Для квадрата двучлена средний член должен быть равен %1: это не формула сокращённого умножения.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>Нет, это выражение раскладывается на множители по формуле сокращённого умножения.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>Добавленное (p/2)² нужно снова вычесть, иначе выражение изменится.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>Добавленное (p/2)² после скобки вычитается, а не прибавляется.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>Неверный знак в скобке: он должен совпадать со знаком p.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>В скобку записывается половина p, а не p.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>Добавленное число стоит в скобке с множителем %1: его вычитают, умножив на %1.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>x² + px = (x + p/2)² − (p/2)² при p = %1.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>Сначала вынесите %1 за скобки, затем x² + px = (x + p/2)² − (p/2)² при p = %2.</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>Сравните с %1 при a = %2 и b = %3.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>Сначала скобка, потом умножение на %1: %2 при a = %3 и b = %4.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>Сначала вынесите %1 за скобки, затем %2 при a = %3 и b = %4.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>%1 при a = %2 и b = %3.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>Вершина %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 — сумма квадратов без среднего члена: не раскладывается на множители.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 и %3,
для квадрата двучлена средний член должен быть равен %4: не раскладывается на множители.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>Введите выражение.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>Пропуск %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>Скобки ещё не раскрыты: раскройте скобки и приведите подобные слагаемые.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>Ещё не разложено на множители: запишите выражение в виде произведения.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>Это ещё не вершинная форма: запишите выражение в виде (x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>Это ещё не вершинная форма: запишите выражение в виде a(x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>Ещё не вычислено: запишите число или ход вычисления по формуле сокращённого умножения.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>Верно! %1 не раскладывается на множители.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>Верно! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>Верно! %1 = %2, вершина %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Верно! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>Пропуск %1 пока заполнен неверно.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>Пропуск пока заполнен неверно.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>Если выражение не раскладывается на множители, выберите «Не раскладывается на множители».</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>Проверка: если раскрыть скобки в вашем ответе, получится %1.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>Представьте число как круглое число и небольшой остаток.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>Проверьте вычисление, член за членом.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>Неверно. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>Неверно. %1 Подсказка: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>«не раскладывается на множители»</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>Неверно. Правильный ответ — %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>не раскладывается на множители</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>Выполнено: %n задание. Верно с первой попытки: %1.</numerusform>
            <numerusform>Выполнено: %n задания. Верно с первой попытки: %1.</numerusform>
            <numerusform>Выполнено: %n заданий. Верно с первой попытки: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Ни одной ошибки!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>Поупражняйтесь ещё раз: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>в степени %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>пропуск</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>пропуск %1</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>открывающая скобка</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>закрывающая скобка</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>разделить на</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>не раскладывается</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>Целые числа от 1 до 10</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>Целые числа от 1 до 20</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>Один знак после запятой (от 0,1 до 9,9)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Вперемешку</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>Tessaron показывает третью степень двучлена, (a+b)³ = a³ + 3a²b + 3ab² + b³:
четыре слагаемых и их сумму в виде чисел и в виде рисунка куба
с длиной ребра a+b, разрезанного на восемь частей.
Клавиши, мышь и контекстное меню описаны в &quot;man tessaron&quot;.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>Записывает рабочие листы с пропусками и их решения в PDF-файл &lt;файл&gt;, без окна.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>Число листов, на каждом свои числа a и b: от 1 до 40 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>количество</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>Уровень: 1 — целые числа до 10, 2 — целые числа до 20, 3 — один знак после запятой, 4 — вперемешку (по умолчанию 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>Те же листы ещё раз: номер серии, указанный на них (от 1000 до 4999).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation>Без рисунка куба.</translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation>Без листов с решениями.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>Для чёрно-белых копий: у каждого слагаемого своя штриховка.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>Что спрашивается на листах: values — числовые значения таблицы (по умолчанию), expand — раскрыть скобки, factor — разложить на множители, gaps — заполнить пропуски, mental — устный счёт, complete-square — выделение полного квадрата; по десять заданий на лист.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>Эти параметры действуют только вместе с --worksheets &lt;файл&gt;.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>Для --worksheets нужно имя PDF-файла.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>Для %1 рабочих листов нет.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>Для --tasks нужен вид заданий: values, expand, factor, gaps, mental или complete-square, а не «%1».</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>Для %1 нет заданий «%2».</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>Для --variants нужно число от 1 до 40, а не «%1».</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>Для --level нужен уровень от 1 до 4, а не «%1».</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>Для --set нужен номер серии от 1000 до 4999, а не «%1».</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>У серии %1 уровень %2, а не %3: первая цифра её номера — это уровень.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>Рабочие листы не сохранены: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (сообщение системы: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>Серия %1%4: рабочие листы (%2) и решения записаны в %3.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>Серия %1%4: рабочие листы (%2) записаны в %3.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation> для %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Показывает номер версии.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>При запуске открывает также окно этой формулы, например &quot;(a-b)^2&quot;;
с --worksheets: рабочие листы к этой формуле.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>формула</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>Язык программы и рабочих листов: %1 (по умолчанию: язык системы, иначе немецкий).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Неожиданный аргумент: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>Неизвестный язык «%1». Известны: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>Неизвестная формула «%1». Известны: %2 (также в записи с - и ^2, ^3).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>Описать рисунок</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>Программа чтения с экрана зачитывает полное описание %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Недостаточно доступных таймеров</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 пикс.)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>Ширина в пикселях</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>От %1 до %2 пикс.</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>Прозрачный фон</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Далее …</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>&amp;Ширина:</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation>Имя файла «%1» недопустимо: оно слишком длинное или содержит символы, которые нельзя использовать в имени файла.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>«%1» — это файл, а не папка.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>Папки «%1» не существует.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>«%1» — это папка.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Носитель защищён от записи.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>У вас нет прав создавать файлы в папке «%1».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>Файл «%1» защищён от записи.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>На носителе не осталось свободного места.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Переполнение при вычислениях с плавающей запятой</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Недопустимая операция с плавающей запятой</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Деление на ноль при вычислениях с плавающей запятой</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>Другие формулы</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>Открывает окно с формулой %1 = %2</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>сумма %1</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Куб %1</translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation>1.Брусок %1</translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation>2.Брусок %1</translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation>3.Брусок %1</translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation>Брусок %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation>Для рисунка a и b должны быть больше 0.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>Для рисунка a должно быть больше b, а b — больше 0.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>Квадрат %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.Прямоуг. %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.Прямоуг. %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.Полоса %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.Полоса %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Остаток %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>Площадь %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Угол %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>Прямоугольник %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>Полоса %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>Для рисунка a, b, c и d должны быть больше 0.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>Для рисунка x и p должны быть больше 0.</translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation>1.Половина %1</translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation>2.Половина %1</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation>Куб с длиной ребра %1 (%2), повёрнутый вокруг оси x на %3°, вокруг оси y на %4°, вокруг оси z на %5°. Показано: %6, %7.</translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation>куб</translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation>куба</translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation>С рисунком &amp;куба</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Квадрат с длиной стороны %1 (%2). Показано: %3, %4.</translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation>квадрата</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation>С рисунком &amp;квадрата</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Прямоугольник с длинами сторон %1 (%2). Показано: %3, %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>прямоугольника</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>С рисунком &amp;прямоугольника</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Начальный вид</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>Куб в том положении, что при запуске программы</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation>выделено</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>нужно найти</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>Сумму нужно найти</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Сумма %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 и %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 и %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>в квадрате</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>в кубе</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>открывающая скобка</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>закрывающая скобка</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>Удалить символ</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>Клавиши для выражений</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Показать построение</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>Строит %1 по слагаемым; пробел — следующее слагаемое, Esc — готово</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>Нарисовано в Tessaron</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>Сообщение системы: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Сохранить изображение …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>Изображение не сохранено.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>Векторное изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Изображение сохраняется …</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>Отчёт об упражнениях</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>Сохранить отчёт об упражнениях в PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>Отчёт об упражнениях не сохранён.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>Напечатать отчёт об упражнениях</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Отчёт об упражнениях не напечатан: принтер не принимает задания.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>Упражняться …</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>Задания для самостоятельного решения: программа проверяет ответ</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>&amp;Новая серия</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>Начинает новую серию с выбранным уровнем и числом заданий</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation>Что спрашивается в заданиях: значения из таблицы, раскрытие скобок или разложение на множители, устный счёт или вершинная форма</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>&amp;Заданий:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>&amp;Ответ:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>Показать на &amp;рисунке</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>Показывает рисунок к формуле, на частях которого подписаны выражения из задания</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>Не раскладывается на &amp;множители</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>Выражение не раскладывается на множители ни по одной формуле сокращённого умножения</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>О&amp;тчёт об упражнениях</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>Каждое задание с ответами, подсказками и результатом — для печати или в PDF</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Печать …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Сохранить в PDF …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Формула:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>Кнопка «Новая серия» открывает упражнения по другой формуле в отдельном окне</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>Пропуск %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation>Серия завершена.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>Чтобы продолжить, нажмите Enter.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>не засчитано: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>неверно, показано решение</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>верно с первой попытки</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>верно со второй попытки</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>верно с третьей попытки</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>верно после %n попытки</numerusform>
            <numerusform>верно после %n попыток</numerusform>
            <numerusform>верно после %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>показано решение</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>нет ответа</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>Результат: %1 (%n подсказка)</numerusform>
            <numerusform>Результат: %1 (%n подсказки)</numerusform>
            <numerusform>Результат: %1 (%n подсказок)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>«%1» – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>Отчёт об упражнениях</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · Уровень: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1 — это значение %2. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 и %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 и %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>Задание %1 из %2: %3. Вычислите: %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>«%1» — не число. Вводите только цифры и запятую, например 12,5; в больших числах между группами по три цифры можно ставить пробел или точку, например 12 345,5 или 12.345,5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Верно! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(«%1» прочитано как %2 и как %3.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>Неверно. %1Подсказка: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>Неверно. %1Правильный ответ — %2, так как %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>Выполнено: %n задание. Верно с первой попытки: %1. Верно со второй попытки: %2.</numerusform>
            <numerusform>Выполнено: %n задания. Верно с первой попытки: %1. Верно со второй попытки: %2.</numerusform>
            <numerusform>Выполнено: %n заданий. Верно с первой попытки: %1. Верно со второй попытки: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n раз)</numerusform>
            <numerusform>%1 (%n раза)</numerusform>
            <numerusform>%1 (%n раз)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Ни одной ошибки!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>Поупражняйтесь ещё раз: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>Окно занимает весь экран, всё увеличивается</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>Завершить презентацию</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Таблица значений</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1: отмечено</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1: не отмечено</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>Увеличить значение</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>Уменьшить значение</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>Раздвинуть</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>Сдвинуть</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Числовые значения</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>Раскрыть скобки</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>Разложить на множители</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Заполнить пропуски</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>Устный счёт</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>Выделение полного квадрата</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>Простые выражения, например (x + 3)²</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>С коэффициентами, например (2x − 3y)²</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>С десятичными и обыкновенными дробями</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>Вперемешку, с множителем перед скобкой</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>Один пропуск, например (x + 3)² = x² + □ + 9</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>Два пропуска, с коэффициентами</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>Два пропуска, с десятичными и обыкновенными дробями</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>Три пропуска, в том числе в третьей степени</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>Числа около круглых десятков, например 49²</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>Десятки плюс-минус до трёх, например 21 · 19</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>Числа около 100 и 1000, например 103²</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>Десятичные дроби и третья степень, например 2,9²</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>Чётный коэффициент при x, например x² + 6x + 2</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>Нечётный коэффициент при x, например x² − 5x + 3</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>Десятичные дроби, например x² + 0,5x − 0,2</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>С коэффициентом при x², например 0,5x² + 2x − 2</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>Подписи выражениями …</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>Подписывает части выражениями вместо слагаемых, например a = 2x и b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>Подписи выражениями</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>Выражения для слагаемых (пусто — остаётся буква):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>Снова &amp;буквами</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>Единичные квадраты</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>Делит фигуры на единичные квадраты для подсчёта</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>Возможно, только если %1 — целые числа от 1 до %2</translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation>В(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation>нуля</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>одной</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>двух</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>трёх</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>четырёх</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>пяти</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>шести</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>семи</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>восьми</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>девяти</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>десяти</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>одиннадцати</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>двенадцати</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>Нет рисунка: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>%1 не показан: %2 и %3 должны быть больше 0 (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>ни одна из %1 частей</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>с подписями</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>без подписей</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>Части раздвинуты.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>Фигуры разделены на единичные квадраты.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>Построение: добавляется %1.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>Выдвинуты части %1.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>Ось %1: %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>раздвинуто, шаг %1 из %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>сдвинуто</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>Построение завершено</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>Построение: добавляется %1</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>Единичные квадраты показаны</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>Единичные квадраты скрыты</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>Подписи показаны</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>Подписи скрыты</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Tessaron для программ экранного доступа</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>К элементам управления для программ экранного доступа</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Назад к изображению</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>Меню вида</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Член</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Изменено: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>Открытые окна</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>Следующее окно: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>Поворот вокруг оси x, °</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>Поворот вокруг оси y, °</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>Поворот вокруг оси z, °</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>Угол по x</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>Угол по y</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>Угол по z</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>Показать ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Анимация</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>Подписи</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – рабочий лист</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Напечатать рабочий лист …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>Сохранить рабочий лист в PDF …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>Скачать рабочий лист в PDF</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Напечатать рабочий лист</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>Рабочий лист не напечатан.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Рабочий лист не напечатан: принтер не принимает задания.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Сохранить рабочий лист в PDF</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>Рабочий лист не сохранён.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>не раскладывается на множители</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>Вершина В:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>Создано в Tessaron %1</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Решения</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>Серия %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>Разложите на множители по формуле сокращённого умножения или отметьте «не раскладывается на множители».</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>Вычислите устно по формуле сокращённого умножения.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>Выделите полный квадрат и укажите вершину.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>Заполните пропуски так, чтобы получилось верное равенство.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>Раскройте скобки.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – рабочие листы серии %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Рабочие листы</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Формула:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;Число листов:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>От 1 до %1, на каждом листе свои числа a и b</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation>Что спрашивается на листах: значения из таблицы или по десять заданий на раскрытие скобок, разложение на множители, устный счёт или выделение полного квадрата</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>&amp;Серия:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>новая</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>Оставьте поле пустым для новой серии. По номеру серии (от %1 до %2) получаются точно такие же листы ещё раз; первая цифра номера — это уровень.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>Пропуски:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>С листом &amp;решений</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>Чёрно-&amp;белое</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>Каждое слагаемое получает свою штриховку, чтобы на чёрно-белой копии различались все части</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Сохранить в &amp;PDF …</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>Скачать в &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Печать …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>Пропуск для %1</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>Номер серии — от %1 до %2; первая цифра — это уровень. Для новой серии очистите поле «Серия».</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>Сохранить рабочие листы в PDF</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>Напечатать рабочие листы</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>Рабочие листы …</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>Рабочие листы с пропусками для заполнения, каждый со своими числами, и решения к ним</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>Рабочие листы, серия %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>Рабочие листы не сохранены.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>Рабочие листы не напечатаны.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – рабочие листы серии %1</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Рабочие листы не напечатаны: принтер не принимает задания.</translation>
    </message>
</context>
</TS>
