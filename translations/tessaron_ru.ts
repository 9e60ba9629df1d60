<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlgebraSeries</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list of words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere aus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zwei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sechs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zehn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
