<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>Про Tessaron</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Показує третій степінь двочлена, (a+b)³ = a³ + 3a²b + 3ab² + b³, у вигляді куба з довжиною ребра a+b, розрізаного на вісім частин, і дає змогу його обертати; у другому вікні так само — третій степінь тричлена, (a+b+c)³, з 27 частин.&lt;/p&gt;&lt;p&gt;Вільне програмне забезпечення за ліцензією GNU General Public License версії 3 або пізнішої (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Зібрано з Qt %2, працює з Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>Ще не введено жодного виразу.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>Перед «%1» пропущено вираз.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>Після «%1» пропущено вираз.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>Після «%1» перед «%2» пропущено вираз.</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>«%1» не може бути у виразі.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>«%1» після «%2» не може бути у виразі.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>Змінні позначають малими літерами: «%1» не може бути у виразі.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>Змінні позначають малими літерами: «%1» після «%2» не може бути у виразі.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>Після «%1» бракує дужки «)».</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>Для дужки «)» після «%1» бракує дужки «(».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>Після «%1» бракує показника степеня — цілого числа.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>Показник степеня «%1» завеликий.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>Показник степеня «%1» після «%2» завеликий.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>Між «%1» і «%2» бракує знака дії.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>Після «%1» бракує цифр після коми.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>Після «%1» стоїть ділення на 0.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>Після «%1» стоїть ділення на «%2»: ділити тут можна лише на числа.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>Після «%1» забагато вкладених дужок.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>Вираз завеликий, щоб його обчислити.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>Число «%1» завелике.</translation>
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
        <translation>Розкрийте дужки: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>Розкладіть на множники: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>Запишіть у вершинній формі: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>Заповніть пропуски: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>Обчисліть усно: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>Завдання %1 з %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>Бракує середнього члена −2ab: (a − b)² не дорівнює a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>Бракує середнього члена 2ab: (a + b)² не дорівнює a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>Середній член — 2ab, а не ab: на рисунку дві смуги ab.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>Знак середнього члена неправильний.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>Знак b² неправильний: квадрат ніколи не буває від&apos;ємним.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² не дорівнює a² − b²: бракує середнього члена −2ab, а b² іде зі знаком плюс.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>Число перед змінною теж підносять до степеня: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>Квадрат від&apos;ємного числа додатний: %1, як (−3)² = 9 (але −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>Знак b² неправильний: у (a + b)(a − b) b² віднімають.</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>У (a + b)(a − b) ab і −ab взаємно знищуються: середнього члена немає.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ не дорівнює a³ − b³: бракує членів з a²b і ab².</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ не дорівнює a³ + b³: бракує членів з a²b і ab².</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>Члени a²b і ab² трапляються по три рази: 3a²b і 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>Знаки неправильні: у (a − b)³ вони чергуються: +, −, +, −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>Множник %1 перед дужкою стосується кожного члена.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>Бракує множника %1 перед дужкою.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² — це не квадрат двочлена, а добуток суми й різниці.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>Вираз має середній член: це квадрат двочлена, а не a² − b².</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>Знак у дужці неправильний: це знак середнього члена.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>Суму квадратів, як-от a² + b², не можна розкласти на множники.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>Для квадрата середній член мав би бути %1: це не формула скороченого множення.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>Ні, цей вираз можна розкласти на множники за формулою скороченого множення.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>Доданий (p/2)² треба також відняти, інакше вираз зміниться.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>Доданий (p/2)² віднімають після дужки, а не додають.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>Знак у дужці неправильний: це знак p.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>У дужку записують половину p, а не p.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>Доданий член стоїть у дужці з множником %1: його віднімають, помноживши на %1.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>x² + px = (x + p/2)² − (p/2)², де p = %1.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>Спочатку винесіть %1 за дужки, потім x² + px = (x + p/2)² − (p/2)², де p = %2.</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>Порівняйте з %1, де a = %2 і b = %3.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>Спочатку дужка, потім помножте на %1: %2, де a = %3 і b = %4.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>Спочатку винесіть %1 за дужки, потім %2, де a = %3 і b = %4.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>%1, де a = %2 і b = %3.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>Вершина %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 — сума квадратів без середнього члена: не розкладається на множники.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 і %3,
для квадрата середній член мав би бути %4: не розкладається на множники.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>Введіть вираз.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>Пропуск %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>Дужки ще не розкрито: розкрийте дужки і зведіть подібні члени.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>Ще не розкладено на множники: запишіть вираз у вигляді добутку.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>Ще не у вершинній формі: запишіть вираз у вигляді (x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>Ще не у вершинній формі: запишіть вираз у вигляді a(x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>Ще не обчислено: запишіть число або хід обчислення за формулою скороченого множення.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>Правильно! %1 не розкладається на множники.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>Правильно! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>Правильно! %1 = %2, вершина %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Правильно! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>Пропуск %1 заповнено ще неправильно.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>Пропуск заповнено ще неправильно.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>Якщо вираз не розкладається на множники, виберіть «Не розкладається на множники».</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>Якщо для перевірки розкрити дужки, ваша відповідь дає %1.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>Подайте число як кругле число плюс або мінус невелике число.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>Перевірте обчислення член за членом.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>Неправильно. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>Неправильно. %1 Підказка: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>«не розкладається на множники»</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>Неправильно. Правильна відповідь — %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>не розкладається на множники</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>Виконано %n завдання. З першої спроби правильно: %1.</numerusform>
            <numerusform>Виконано %n завдання. З першої спроби правильно: %1.</numerusform>
            <numerusform>Виконано %n завдань. З першої спроби правильно: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Жодної помилки!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>Варто ще повправлятися: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>у степені %1</translation>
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
        <translation>дужка відкривається</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>дужка закривається</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>поділити на</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>не розкладається на множники</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>Цілі числа від 1 до 10</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>Цілі числа від 1 до 20</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>Одна цифра після коми (від 0,1 до 9,9)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Змішано</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>Tessaron показує третій степінь двочлена, (a+b)³ = a³ + 3a²b + 3ab² + b³:
чотири доданки та їхню суму як числа і як рисунок куба
з довжиною ребра a+b, розрізаного на вісім частин.
Клавіші, мишу й контекстне меню описано в &quot;man tessaron&quot;.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>Записує робочі аркуші з пропусками та їхні розв&apos;язки як PDF у &lt;файл&gt;, без вікна.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>Кількість аркушів, кожен зі своїми числами a і b: від 1 до 40 (типово 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>кількість</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>Рівень: 1 — цілі числа до 10, 2 — цілі числа до 20, 3 — одна цифра після коми, 4 — змішано (типово 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>Ті самі аркуші ще раз: номер серії, указаний на них (від 1000 до 4999).</translation>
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
        <translation>Без аркушів із розв&apos;язками.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>Для чорно-білих копій: кожен доданок має власні лінії.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>Що запитують аркуші: values — числові значення таблиці (типово), expand — розкриття дужок, factor — розкладання на множники, gaps — заповнення пропусків, mental — усний рахунок, complete-square — виділення повного квадрата; по десять завдань на аркуші.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>Ці параметри діють лише разом із --worksheets &lt;файл&gt;.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>--worksheets потребує назви PDF-файлу.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>Для %1 немає робочих аркушів.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>--tasks потребує виду завдань: values, expand, factor, gaps, mental або complete-square, а не «%1».</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>Для %1 немає завдань «%2».</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>--variants потребує числа від 1 до 40, а не «%1».</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>--level потребує рівня від 1 до 4, а не «%1».</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>--set потребує номера серії від 1000 до 4999, а не «%1».</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>Серія %1 має рівень %2, а не %3: її перша цифра — це рівень.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>Робочі аркуші не збережено: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (Повідомлення системи: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>Серія %1%4: робочі аркуші (%2) і розв&apos;язки записано в %3.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>Серія %1%4: робочі аркуші (%2) записано в %3.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation> для %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Показує номер версії.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>Під час запуску відкриває також вікно цієї формули, наприклад &quot;(a-b)^2&quot;;
з --worksheets: робочі аркуші до цієї формули.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>формула</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>Мова програми й робочих аркушів: %1 (типово: мова системи, інакше німецька).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Неочікуваний аргумент: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>Невідома мова «%1». Відомі: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>Невідома формула «%1». Відомі: %2 (також записані з - та ^2, ^3).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>Описати рисунок</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>Програма читання з екрана прочитає весь опис %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Недостатньо доступних таймерів</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 пкс)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>Ширина в пікселях</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> пкс</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>від %1 до %2 пкс</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>Прозоре тло</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Далі …</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Розмір:</translation>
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
        <translation>Ім&apos;я файлу «%1» неприпустиме: задовге або містить символи, яких не може бути в імені файлу.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>«%1» — це файл, а не папка.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>Папки «%1» не існує.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>«%1» — це папка.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Носій захищений від запису.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>Ви не маєте права створювати файли в папці «%1».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>Файл «%1» захищений від запису.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>На носії не залишилося вільного місця.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>Не вдалося записати файл.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Переповнення під час обчислень із рухомою комою</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Недопустима операція з рухомою комою</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Ділення на нуль в обчисленнях із рухомою комою</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>Інші формули</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>Відкриває вікно з %1 = %2</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>сума %1</translation>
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
        <translation>Для рисунка a і b мають бути більшими за 0.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>Для рисунка a має бути більшим за b, а b — більшим за 0.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>Квадрат %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.Прямокутник %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.Прямокутник %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.Смуга %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.Смуга %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Решта %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>Площа %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Кут %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>Прямокутник %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>Смуга %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>Для рисунка a, b, c і d мають бути більшими за 0.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>Для рисунка x і p мають бути більшими за 0.</translation>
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
        <translation>Куб із довжиною ребра %1 (%2), повернутий навколо осі x на %3°, навколо осі y на %4°, навколо осі z на %5°. Показано: %6, %7.</translation>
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
        <translation>З р&amp;исунком куба</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Квадрат із довжиною сторони %1 (%2). Показано: %3, %4.</translation>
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
        <translation>З р&amp;исунком квадрата</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Прямокутник із довжинами сторін %1 (%2). Показано: %3, %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>прямокутник</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>прямокутника</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>З р&amp;исунком прямокутника</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Початковий вигляд</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>Куб такий, як під час запуску програми</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>Згори</translation>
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
        <translation>виділено</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>шукане</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>Шукана сума</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Сума %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 і %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 і %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Закрити вікно</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>у квадраті</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>у кубі</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>дужка відкривається</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>дужка закривається</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>Видалити символ</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>Клавіші для виразів</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Показати побудову</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>Будує %1 доданок за доданком; пробіл — наступний доданок, Esc — готово</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>Намальовано в Tessaron</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>Повідомлення системи: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Зберегти зображення …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>Зображення не збережено.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>Векторне зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Зображення зберігається …</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>Звіт про вправи</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>Зберегти звіт про вправи як PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>Звіт про вправи не збережено.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>Надрукувати звіт про вправи</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Звіт про вправи не надруковано: принтер не приймає завдань друку.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>Вправлятися …</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>Завдання для самостійного розв&apos;язування: програма перевіряє відповідь</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>&amp;Нова серія</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>Починає нову серію з вибраним рівнем і кількістю завдань</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Рівень:</translation>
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
        <translation>Що запитують завдання: значення таблиці, вирази для розкриття дужок чи розкладання на множники, усний рахунок або вершинну форму</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>&amp;Завдання:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>Від&amp;повідь:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>Перевір&amp;ити</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>Показати на рисун&amp;ку</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>Показує рисунок формули з виразами завдання на його частинах</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>Не розкладається на мно&amp;жники</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>Вираз не розкладається на множники за жодною формулою скороченого множення</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>Зві&amp;т про вправи</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>Кожне завдання з відповідями, підказками й результатом — для друку або як PDF</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Друкувати …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Зберегти як PDF …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Формула:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>Кнопкою «Нова серія» можна вправлятися з іншою формулою в її власному вікні</translation>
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
        <translation>Серію завершено.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>Щоб продовжити, натисніть Enter.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>не зараховано: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>неправильно, показано розв&apos;язок</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>правильно з першої спроби</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>правильно з другої спроби</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>правильно з третьої спроби</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>правильно після %n спроби</numerusform>
            <numerusform>правильно після %n спроб</numerusform>
            <numerusform>правильно після %n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>показано розв&apos;язок</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>без відповіді</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>Результат: %1 (%n підказка)</numerusform>
            <numerusform>Результат: %1 (%n підказки)</numerusform>
            <numerusform>Результат: %1 (%n підказок)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>«%1» – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>Звіт про вправи</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · Рівень: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1 — це значення %2. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 і %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 і %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>Завдання %1 з %2: %3. Чому дорівнює %4?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Введіть число.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>«%1» — не число. Вводьте лише цифри й кому, наприклад 12,5; великі числа — з крапками або пробілами між групами з трьох цифр, наприклад 12.345,5 або 12 345,5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Правильно! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(«%1» прочитано як %2 і як %3.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>Неправильно. %1Підказка: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>Неправильно. %1Правильна відповідь — %2, бо %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>Виконано %n завдання. З першої спроби правильно: %1. З другої спроби правильно: %2.</numerusform>
            <numerusform>Виконано %n завдання. З першої спроби правильно: %1. З другої спроби правильно: %2.</numerusform>
            <numerusform>Виконано %n завдань. З першої спроби правильно: %1. З другої спроби правильно: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n раз)</numerusform>
            <numerusform>%1 (%n рази)</numerusform>
            <numerusform>%1 (%n разів)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Жодної помилки!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>Варто ще повправлятися: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>Презентація</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>Вікно заповнює весь екран, усе збільшується</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>Завершити презентацію</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>Тип файлу:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Таблиця значень</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1 позначено</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1 не позначено</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>Збільшити значення</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>Зменшити значення</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>Розсунути</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>Зсунути</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Числові значення</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>Розкриття дужок</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>Розкладання на множники</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Заповнення пропусків</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>Усний рахунок</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>Виділення повного квадрата</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>Прості вирази, як-от (x + 3)²</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>З коефіцієнтами, як-от (2x − 3y)²</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>З десятковими і звичайними дробами</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>Змішано, з множником перед дужкою</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>Один пропуск, як-от (x + 3)² = x² + □ + 9</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>Два пропуски з коефіцієнтами</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>Два пропуски з десятковими і звичайними дробами</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>Три пропуски, також третій степінь</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>Близькі до десятків, як-от 49²</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>Десяток ± число до трьох, як-от 21 · 19</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>Близькі до 100 і 1000, як-от 103²</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>Десяткові дроби й третій степінь, як-от 2,9²</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>Парне число при x, як-от x² + 6x + 2</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>Непарне число при x, як-от x² − 5x + 3</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>Десяткові дроби, як-от x² + 0,5x − 0,2</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>З множником при x², як-от 0,5x² + 2x − 2</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>Підписи виразами …</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>Підписує частини виразами для доданків, наприклад a = 2x і b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>Підписи виразами</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>Вирази для доданків (порожнє поле — залишається літера):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>Знову &amp;літерами</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>Одиничні квадрати</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>Ділить площі на одиничні квадрати, щоб їх можна було полічити</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>Можливо лише тоді, коли %1 — цілі числа від 1 до %2</translation>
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
        <translation>нуль</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>одна</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>дві</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>три</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>чотири</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>п&apos;ять</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>шість</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>сім</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>вісім</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>дев&apos;ять</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>десять</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>одинадцять</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>дванадцять</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>Рисунка немає: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>%1 не показано: %2 і %3 мають бути більшими за 0 (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>жодної з частин (усього їх %1)</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>з підписами</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>без підписів</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>Частини розсунуто.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>Площі поділено на одиничні квадрати.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>Побудова: додається %1.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>Висунуто: частини %1.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>вісь %1: %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>розсунуто, крок %1 з %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>зсунуто</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>Побудову завершено</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>Побудова: додається %1</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>Одиничні квадрати ввімкнено</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>Одиничні квадрати вимкнено</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>Підписи ввімкнено</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>Підписи вимкнено</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Tessaron для програм зчитування з екрана</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>До елементів керування для програм зчитування з екрана</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Назад до зображення</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>Меню подання</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Член</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Змінено: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>Відкриті вікна</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>Наступне вікно: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>Поворот навколо осі x, °</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>Поворот навколо осі y, °</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>Поворот навколо осі z, °</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>Кут повороту x</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>Кут повороту y</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>Кут повороту z</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>Показати ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляція</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>Підписи</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – робочий аркуш</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Надрукувати робочий аркуш …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>Зберегти робочий аркуш як PDF …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>Завантажити робочий аркуш як PDF</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Надрукувати робочий аркуш</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>Робочий аркуш не надруковано.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Робочий аркуш не надруковано: принтер не приймає завдань друку.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Зберегти робочий аркуш як PDF</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>Робочий аркуш не збережено.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Робочий аркуш</translation>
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
        <translation>не розкладається на множники</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>Вершина В:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>Створено в Tessaron, %1</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Розв&apos;язки</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>Серія %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>Розкладіть на множники за формулою скороченого множення або позначте «не розкладається на множники».</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>Обчисліть усно за формулою скороченого множення.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>Запишіть у вершинній формі та вкажіть вершину.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>Заповніть пропуски так, щоб рівність була правильною.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>Розкрийте дужки.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – робочі аркуші серії %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Робочі аркуші</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Формула:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;Кількість аркушів:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>від 1 до %1, кожен аркуш зі своїми числами a і b</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Рівень:</translation>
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
        <translation>Що запитують аркуші: значення таблиці або по десять завдань на розкриття дужок, розкладання на множники, усний рахунок чи виділення повного квадрата</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>&amp;Серія:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>нова</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>Залиште порожнім для нової серії. Номер серії (від %1 до %2) створює точно такі самі аркуші ще раз; його перша цифра — рівень.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>Пропуски:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>З &amp;аркушем розв&apos;язків</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>&amp;Чорно-біле</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>Кожен доданок має власні лінії, щоб на чорно-білій копії можна було розрізнити всі частини</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Зберегти як &amp;PDF …</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>Завантажити як &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Друкувати …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>Пропуск для %1</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>Серія має номер від %1 до %2; перша цифра — рівень. Для нової серії очистіть поле «Серія».</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>Зберегти робочі аркуші як PDF</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>Надрукувати робочі аркуші</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>Робочі аркуші …</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>Робочі аркуші з пропусками для заповнення, кожен зі своїми числами, а також розв&apos;язки</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>Робочі аркуші, серія %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>Робочі аркуші не збережено.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>Робочі аркуші не надруковано.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – робочі аркуші серії %1</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Робочі аркуші не надруковано: принтер не приймає завдань друку.</translation>
    </message>
</context>
</TS>
