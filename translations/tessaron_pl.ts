<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>O programie Tessaron</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Pokazuje trzecią potęgę dwumianu, (a+b)³ = a³ + 3a²b + 3ab² + b³, jako sześcian o długości krawędzi a+b, podzielony na osiem części, który można obracać; w drugim oknie tak samo trzecią potęgę trójmianu, (a+b+c)³, w 27 częściach.&lt;/p&gt;&lt;p&gt;Wolne oprogramowanie na licencji GNU General Public License, w wersji 3 lub późniejszej (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Zbudowano z Qt %2, działa z Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>Nie wpisano jeszcze żadnego wyrażenia.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>Przed „%1” brakuje wyrażenia.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>Po „%1” brakuje wyrażenia.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>Po „%1” brakuje wyrażenia przed „%2”.</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>„%1” nie może wystąpić w wyrażeniu.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>„%1” po „%2” nie może wystąpić w wyrażeniu.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>Zmienne to małe litery: „%1” nie może wystąpić w wyrażeniu.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>Zmienne to małe litery: „%1” po „%2” nie może wystąpić w wyrażeniu.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>Po „%1” brakuje nawiasu „)”.</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>Do nawiasu „)” po „%1” brakuje nawiasu „(”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>Po „%1” brakuje wykładnika – liczby całkowitej.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>Wykładnik „%1” jest za duży.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>Wykładnik „%1” po „%2” jest za duży.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>Między „%1” a „%2” brakuje znaku działania.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>Po „%1” brakuje cyfr po przecinku.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>Po „%1” jest dzielenie przez 0.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>Po „%1” jest dzielenie przez „%2”: tutaj można dzielić tylko przez liczby.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>Po „%1” jest za dużo nawiasów jeden w drugim.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>Wyrażenie jest za duże, żeby je obliczyć.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>Liczba „%1” jest za duża.</translation>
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
        <translation>Wymnóż: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>Rozłóż na czynniki: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>Zapisz w postaci kanonicznej: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>Uzupełnij luki: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>Oblicz w pamięci: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>Zadanie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>Brakuje wyrazu środkowego −2ab: (a − b)² to nie a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>Brakuje wyrazu środkowego 2ab: (a + b)² to nie a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>Wyraz środkowy to 2ab, a nie ab: na rysunku są dwa paski ab.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>Wyraz środkowy ma zły znak.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>Wyraz b² ma zły znak: kwadrat nigdy nie jest ujemny.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² to nie a² − b²: brakuje wyrazu środkowego −2ab, a b² jest ze znakiem plus.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>Liczbę przed zmienną też podnosi się do potęgi: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>Kwadrat liczby ujemnej jest dodatni: %1, tak jak (−3)² = 9 (ale −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>Wyraz b² ma zły znak: w (a + b)(a − b) odejmuje się b².</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>W (a + b)(a − b) wyrazy ab i −ab się redukują: nie zostaje wyraz środkowy.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ to nie a³ − b³: brakuje wyrazów z a²b i ab².</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ to nie a³ + b³: brakuje wyrazów z a²b i ab².</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>Wyrazy a²b i ab² występują po trzy razy: 3a²b i 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>Znaki są złe: w (a − b)³ występują na przemian: +, −, +, −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>Czynnik %1 przed nawiasem mnoży każdy wyraz.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>Brakuje czynnika %1 przed nawiasem.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² to nie kwadrat nawiasu, lecz iloczyn sumy i różnicy.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>Wyrażenie ma wyraz środkowy: jest kwadratem nawiasu, a nie a² − b².</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>Znak w nawiasie jest zły: to znak wyrazu środkowego.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>Sumy kwadratów, takiej jak a² + b², nie da się rozłożyć na czynniki.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>Żeby był to kwadrat, wyraz środkowy musiałby być równy %1: tu nie pasuje żaden wzór skróconego mnożenia.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>Ależ tak, to wyrażenie da się rozłożyć na czynniki za pomocą wzoru skróconego mnożenia.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>Uzupełnienie (p/2)² trzeba też z powrotem odjąć, inaczej wyrażenie się zmieni.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>Uzupełnienie (p/2)² odejmuje się za nawiasem, a nie dodaje.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>Znak w nawiasie jest zły: to znak p.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>W nawiasie jest połowa p, a nie p.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>Uzupełnienie jest w nawiasie z czynnikiem %1: odejmuje się je pomnożone przez %1.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>x² + px = (x + p/2)² − (p/2)², gdzie p = %1.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>Najpierw wyłącz %1 przed nawias, potem x² + px = (x + p/2)² − (p/2)², gdzie p = %2.</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>Porównaj z %1, gdzie a = %2 i b = %3.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>Najpierw nawias, potem razy %1: %2, gdzie a = %3 i b = %4.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>Najpierw wyłącz %1 przed nawias, potem %2, gdzie a = %3 i b = %4.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>%1, gdzie a = %2 i b = %3.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>Wierzchołek %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 to suma kwadratów bez wyrazu środkowego: nie da się rozłożyć.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 i %3,
żeby był to kwadrat, wyraz środkowy musiałby być równy %4: nie da się rozłożyć.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>Wpisz wyrażenie.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>Luka %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>Jeszcze nie wymnożone: opuść nawiasy i zredukuj wyrazy podobne.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>Jeszcze nie rozłożone na czynniki: zapisz wyrażenie jako iloczyn.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>Jeszcze nie w postaci kanonicznej: zapisz wyrażenie jako (x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>Jeszcze nie w postaci kanonicznej: zapisz wyrażenie jako a(x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>Jeszcze nie obliczone: wpisz liczbę albo sposób obliczenia ze wzorem skróconego mnożenia.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>Dobrze! %1 nie da się rozłożyć na czynniki.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>Dobrze! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>Dobrze! %1 = %2, wierzchołek %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Dobrze! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>Luka %1 jeszcze się nie zgadza.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>Luka jeszcze się nie zgadza.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>Jeśli wyrażenia nie da się rozłożyć na czynniki, wybierz „nie da się rozłożyć”.</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>Sprawdzenie: po wymnożeniu twoja odpowiedź daje %1.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>Zapisz liczbę jako okrągłą liczbę i małą resztę.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>Sprawdź wyraz po wyrazie.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>Źle. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>Źle. %1 Wskazówka: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>„nie da się rozłożyć”</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>Źle. Poprawna odpowiedź to %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>nie da się rozłożyć</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>Gotowe: %n zadanie. Dobrze za pierwszym razem: %1.</numerusform>
            <numerusform>Gotowe: %n zadania. Dobrze za pierwszym razem: %1.</numerusform>
            <numerusform>Gotowe: %n zadań. Dobrze za pierwszym razem: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Bez błędów!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>Poćwicz jeszcze raz: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>do potęgi %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>luka</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>luka %1</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>otwórz nawias</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>zamknij nawias</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>przez</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>nie da się rozłożyć</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>Liczby całkowite od 1 do 10</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>Liczby całkowite od 1 do 20</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>Jedno miejsce po przecinku (od 0,1 do 9,9)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Mieszane</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>Tessaron pokazuje trzecią potęgę dwumianu, (a+b)³ = a³ + 3a²b + 3ab² + b³:
cztery składniki i ich sumę jako liczby i jako rysunek sześcianu
o długości krawędzi a+b, podzielonego na osiem części.
Klawisze, mysz i menu kontekstowe opisuje &quot;man tessaron&quot;.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>Zapisuje karty pracy z lukami i ich rozwiązania jako PDF do &lt;plik&gt;, bez otwierania okna.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>Liczba kart, każda z własnymi liczbami a i b: od 1 do 40 (domyślnie 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>Poziom: 1 liczby całkowite do 10, 2 liczby całkowite do 20, 3 jedno miejsce po przecinku, 4 mieszane (domyślnie 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>Te same karty jeszcze raz: numer serii, który jest na nich wydrukowany (od 1000 do 4999).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation>Bez rysunku sześcianu.</translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation>Bez kart z rozwiązaniami.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>Do kopii czarno-białych: każdy składnik z własnym rodzajem linii.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>Co jest na kartach: values wartości liczbowe tabeli (domyślnie), expand wymnażanie, factor rozkładanie na czynniki, gaps uzupełnianie luk, mental liczenie w pamięci, complete-square uzupełnianie do kwadratu; po dziesięć zadań na karcie.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>rodzaj</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>Te opcje działają tylko z --worksheets &lt;plik&gt;.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>--worksheets wymaga nazwy pliku PDF.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>Dla %1 nie ma kart pracy.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>--tasks wymaga rodzaju: values, expand, factor, gaps, mental lub complete-square, a nie „%1”.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>Dla %1 nie ma zadań „%2”.</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>--variants wymaga liczby od 1 do 40, a nie „%1”.</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>--level wymaga poziomu od 1 do 4, a nie „%1”.</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>--set wymaga numeru serii od 1000 do 4999, a nie „%1”.</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>Seria %1 ma poziom %2, a nie %3: jej pierwsza cyfra to poziom.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>Karty pracy nie zostały zapisane: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (komunikat systemu: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>Seria %1%4: karty pracy (%2) i rozwiązania zapisano w %3.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>Seria %1%4: karty pracy (%2) zapisano w %3.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation> dla %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Wyświetla numer wersji.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>Przy starcie otwiera też okno tego wzoru, np. &quot;(a-b)^2&quot;;
z --worksheets: karty pracy do tego wzoru.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>wzór</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>Język programu i kart pracy: %1 (domyślnie: język systemu, w przeciwnym razie niemiecki).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>Nieznany język „%1”. Znane: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>Nieznany wzór „%1”. Znane: %2 (także zapisane z - oraz ^2, ^3).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>Opisz rysunek</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>Czytnik ekranu odczyta cały opis %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Za mało dostępnych timerów</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Zapisz rysunek</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 px)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>Szerokość w pikselach</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> px</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>od %1 do %2 px</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>Przezroczyste tło</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Dalej …</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation>Nazwa pliku „%1” jest niedozwolona: jest za długa albo zawiera znaki, których nazwa pliku nie może zawierać.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>„%1” to plik, a nie folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>„%1” to folder.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Nośnik jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>Nie masz uprawnień do tworzenia plików w folderze „%1”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>Plik „%1” jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Na nośniku nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>Inne wzory</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>Otwiera okno z %1 = %2</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>suma %1</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Sześcian %1</translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation>1.Prostop. %1</translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation>2.Prostop. %1</translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation>3.Prostop. %1</translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation>Prostop. %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation>Do rysunku a i b muszą być większe od 0.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>Do rysunku a musi być większe od b, a b większe od 0.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>Kwadrat %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.Prostokąt %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.Prostokąt %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.Pasek %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.Pasek %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Reszta %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Róg %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>Prostokąt %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>Pasek %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>Do rysunku a, b, c i d muszą być większe od 0.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>Do rysunku x i p muszą być większe od 0.</translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation>1.Połowa %1</translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation>2.Połowa %1</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation>Sześcian o długości krawędzi %1 (%2), obrócony wokół osi x o %3°, wokół osi y o %4°, wokół osi z o %5°. Widoczne: %6, %7.</translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation>sześcian</translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation>sześcianu</translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation>Z rys&amp;unkiem sześcianu</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Kwadrat o długości boku %1 (%2). Widoczne: %3, %4.</translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation>kwadrat</translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation>kwadratu</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation>Z rys&amp;unkiem kwadratu</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Prostokąt o długościach boków %1 (%2). Widoczne: %3, %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>prostokąt</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>prostokąta</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>Z rys&amp;unkiem prostokąta</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>Sześcian jak po uruchomieniu programu</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation>Z prawej</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation>wyróżniona</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>szukana</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>Szukana suma</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Suma %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 i %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 i %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Zamknij okno</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>do potęgi 2</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>do potęgi 3</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>otwórz nawias</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>zamknij nawias</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>Usuń znak</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>Klawisze do wpisywania wyrażeń</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Pokaż budowanie</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>Buduje %1 składnik po składniku; spacja: następny składnik, Esc: koniec</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>Narysowano w programie Tessaron</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>Komunikat systemu: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Kopiuj rysunek</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Zapisz rysunek …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Zapisz rysunek</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>Rysunek nie został zapisany.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>Obraz wektorowy SVG (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Zapisywanie rysunku …</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>Raport z ćwiczeń</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>Zapisz raport z ćwiczeń jako PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>Raport z ćwiczeń nie został zapisany.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>Drukuj raport z ćwiczeń</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Raport z ćwiczeń nie został wydrukowany: drukarka nie przyjmuje zleceń.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>Ćwicz …</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>Zadania do samodzielnego rozwiązania: program sprawdza odpowiedź</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Ćwicz</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>&amp;Nowa seria</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>Zaczyna nową serię z wybranym poziomem i liczbą zadań</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation>O co pytają zadania: wartości z tabeli, wyrażenia do wymnożenia lub rozłożenia na czynniki, obliczenia w pamięci albo postać kanoniczna</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>&amp;Zadania:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>&amp;Odpowiedź:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>Pokaż na r&amp;ysunku</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>Pokazuje rysunek wzoru z wyrażeniami z zadania na jego częściach</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>Nie &amp;da się rozłożyć</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>Tego wyrażenia nie da się rozłożyć na czynniki żadnym wzorem skróconego mnożenia</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>Dal&amp;ej</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>Rapor&amp;t z ćwiczeń</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>Każde zadanie z odpowiedziami, wskazówkami i wynikiem, do wydruku lub jako PDF</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Drukuj …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Zapisz jako PDF …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Wzór:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>Przyciskiem „Nowa seria” ćwiczysz inny wzór w jego własnym oknie</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>Luka %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>Luka</translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation>Koniec serii.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>Naciśnij Enter, aby przejść dalej.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>nie oceniono: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>źle, pokazano rozwiązanie</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>dobrze za drugim razem</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>dobrze za trzecim razem</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>dobrze po %n próbie</numerusform>
            <numerusform>dobrze po %n próbach</numerusform>
            <numerusform>dobrze po %n próbach</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>pokazano rozwiązanie</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>bez odpowiedzi</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>Wynik: %1 (%n wskazówka)</numerusform>
            <numerusform>Wynik: %1 (%n wskazówki)</numerusform>
            <numerusform>Wynik: %1 (%n wskazówek)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>„%1” – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>Raport z ćwiczeń</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · Poziom: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1 to wartość %2. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 i %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 i %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>Zadanie %1 z %2: %3. Ile wynosi %4?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Wpisz liczbę.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>„%1” to nie liczba. Wpisz tylko cyfry i przecinek, na przykład 12,5; duże liczby z kropkami lub spacjami co trzy cyfry, na przykład 12.345,5 lub 12 345,5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Dobrze! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(„%1” odczytano jako %2 i jako %3.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>Źle. %1Wskazówka: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>Źle. %1Poprawna odpowiedź to %2, bo %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>Gotowe: %n zadanie. Dobrze za pierwszym razem: %1. Dobrze za drugim razem: %2.</numerusform>
            <numerusform>Gotowe: %n zadania. Dobrze za pierwszym razem: %1. Dobrze za drugim razem: %2.</numerusform>
            <numerusform>Gotowe: %n zadań. Dobrze za pierwszym razem: %1. Dobrze za drugim razem: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n raz)</numerusform>
            <numerusform>%1 (%n razy)</numerusform>
            <numerusform>%1 (%n razy)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Bez błędów!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>Poćwicz jeszcze raz: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>Okno wypełnia cały ekran, wszystko jest powiększone</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>Zakończ prezentację</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Tabela wartości</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1: zaznaczone</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1: niezaznaczone</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>Zwiększ wartość</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>Zmniejsz wartość</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>Rozsuń</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>Zsuń</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Wartości liczbowe</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>Wymnażanie</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>Rozkładanie na czynniki</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Uzupełnianie luk</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>Liczenie w pamięci</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>Uzupełnianie do kwadratu</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>Proste wyrażenia, np. (x + 3)²</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>Ze współczynnikami, np. (2x − 3y)²</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>Z ułamkami dziesiętnymi i zwykłymi</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>Mieszane, z czynnikiem przed nawiasem</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>Jedna luka, np. (x + 3)² = x² + □ + 9</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>Dwie luki ze współczynnikami</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>Dwie luki z ułamkami dziesiętnymi i zwykłymi</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>Trzy luki, także z potęgą 3</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>Blisko pełnych dziesiątek, np. 49²</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>Dziesiątki i do trzech jedności, np. 21 · 19</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>Blisko 100 i 1000, np. 103²</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>Ułamki dziesiętne i potęga 3, np. 2,9²</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>Parzysty współczynnik przy x, np. x² + 6x + 2</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>Nieparzysty współczynnik przy x, np. x² − 5x + 3</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>Ułamki dziesiętne, np. x² + 0,5x − 0,2</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>Ze współczynnikiem przy x², np. 0,5x² + 2x − 2</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>Opisy wyrażeniami …</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>Opisuje części wyrażeniami w miejsce składników, np. a = 2x i b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>Opisy wyrażeniami</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>Wyrażenia w miejsce składników (puste: zostaje litera):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>Przywróć &amp;litery</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>Kwadraty jednostkowe</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>Dzieli pola na kwadraty jednostkowe do liczenia</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>Możliwe tylko wtedy, gdy %1 są liczbami całkowitymi od 1 do %2</translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation>W(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation>zera</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>jednej</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>dwóch</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>trzech</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>czterech</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>pięciu</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>sześciu</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>siedmiu</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>ośmiu</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>dziewięciu</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>dziesięciu</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>jedenastu</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>dwunastu</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>Brak rysunku: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>%1: nie da się narysować, %2 i %3 muszą być większe od 0 (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>żadna z %1 części</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>z opisami</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>bez opisów</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>Części są rozsunięte.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>Pola są podzielone na kwadraty jednostkowe.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>Budowanie: dochodzi %1.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>Wysunięte: części %1.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>oś %1: %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>rozsunięte, krok %1 z %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>zsunięte</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>Budowanie zakończone</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>Budowanie: dochodzi %1</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>Kwadraty jednostkowe włączone</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>Kwadraty jednostkowe wyłączone</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>Opisy włączone</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>Opisy wyłączone</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Tessaron dla czytników ekranu</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>Do elementów sterujących dla czytników ekranu</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Z powrotem do obrazu</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>Menu widoku</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Wyraz</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Zmieniono: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>Otwarte okna</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>Następne okno: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>Obrót wokół osi x w °</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>Obrót wokół osi y w °</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>Obrót wokół osi z w °</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>Kąt obrotu x</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>Kąt obrotu y</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>Kąt obrotu z</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>Pokaż ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Symulacja</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>Opisy</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – karta pracy</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Drukuj kartę pracy …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>Zapisz kartę pracy jako PDF …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>Pobierz kartę pracy jako PDF</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>Karta pracy nie została wydrukowana.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Karta pracy nie została wydrukowana: drukarka nie przyjmuje zleceń.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Zapisz kartę pracy jako PDF</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>Karta pracy nie została zapisana.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>nie da się rozłożyć</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>Wierzchołek W:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>Utworzono w programie Tessaron dnia %1</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Rozwiązania</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>Seria %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>Rozłóż na czynniki za pomocą wzoru skróconego mnożenia albo zaznacz „nie da się rozłożyć”.</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>Oblicz w pamięci za pomocą wzoru skróconego mnożenia.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>Zapisz w postaci kanonicznej i podaj wierzchołek.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>Uzupełnij luki tak, aby równość była prawdziwa.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>Wymnóż.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – karty pracy serii %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Karty pracy</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Wzór:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;Liczba kart:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>Od 1 do %1, każda karta z własnymi liczbami a i b</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation>Co jest na kartach: wartości z tabeli albo po dziesięć zadań na wymnażanie, rozkładanie na czynniki, liczenie w pamięci lub uzupełnianie do kwadratu</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>S&amp;eria:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>nowa</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>Zostaw puste, aby utworzyć nową serię. Numer serii (od %1 do %2) tworzy jeszcze raz dokładnie te same karty; jego pierwsza cyfra to poziom.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>Luki:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>Z kartą r&amp;ozwiązań</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>&amp;Czarno-białe</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>Każdy składnik dostaje własny rodzaj linii, żeby na kopii czarno-białej dało się odróżnić wszystkie części</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>&amp;Zapisz jako PDF …</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>Po&amp;bierz jako PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Drukuj …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>Luka dla %1</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>Seria ma numer od %1 do %2; pierwsza cyfra to poziom. Aby utworzyć nową serię, wyczyść pole „Seria”.</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>Zapisz karty pracy jako PDF</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>Drukuj karty pracy</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>Karty pracy …</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>Karty pracy z lukami do uzupełnienia, każda z własnymi liczbami, do tego rozwiązania</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>Karty pracy, seria %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>Karty pracy nie zostały zapisane.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>Karty pracy nie zostały wydrukowane.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – karty pracy serii %1</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Karty pracy nie zostały wydrukowane: drukarka nie przyjmuje zleceń.</translation>
    </message>
</context>
</TS>
