<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>About Tessaron</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Shows the cube of a binomial, (a+b)³ = a³ + 3a²b + 3ab² + b³, as a cube of edge length a+b cut into its eight parts, and lets you turn it; in a second window likewise the cube of a trinomial, (a+b+c)³, in 27 parts.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Built with Qt %2, running with Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>There is no term yet.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>A term is missing before “%1”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>A term is missing after “%1”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>After “%1”, a term is missing before “%2”.</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>“%1” does not belong in a term.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>“%1” after “%2” does not belong in a term.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>Variables are lowercase letters: “%1” does not belong in a term.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>Variables are lowercase letters: “%1” after “%2” does not belong in a term.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>The bracket “)” is missing after “%1”.</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>The bracket “)” after “%1” has no matching bracket “(”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>After “%1”, the exponent (a whole number) is missing.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>The exponent “%1” is too large.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>The exponent “%1” after “%2” is too large.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>An operation sign is missing between “%1” and “%2”.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>After “%1”, the digits after the decimal point are missing.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>After “%1”, there is a division by 0.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>After “%1”, there is a division by “%2”: here you can only divide by numbers.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>After “%1”, there are too many brackets inside one another.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>The term gets too large to work out.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>The number “%1” is too large.</translation>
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
        <translation>Multiply out: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>Factor: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>Write in vertex form: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>Fill in the gaps: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>Work out in your head: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>Task %1 of %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>The middle term −2ab is missing: (a − b)² is not a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>The middle term 2ab is missing: (a + b)² is not a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>The middle term is 2ab, not ab: in the picture there are two strips ab.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>The sign of the middle term is wrong.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>The sign of b² is wrong: a square is never negative.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² is not a² − b²: the middle term −2ab is missing, and b² comes with a plus.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>The number in front of the variable is raised to the power as well: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>The square of a negative number is positive: %1, like (−3)² = 9 (but −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>The sign of b² is wrong: in (a + b)(a − b), b² is subtracted.</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>In (a + b)(a − b), ab and −ab cancel out: no middle term is left.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ is not a³ − b³: the terms with a²b and ab² are missing.</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ is not a³ + b³: the terms with a²b and ab² are missing.</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>The terms a²b and ab² each occur three times: 3a²b and 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>The signs are wrong: in (a − b)³ they alternate, +, −, +, −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>The factor %1 in front of the bracket applies to every term.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>The factor %1 in front of the bracket is missing.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² is not the square of a bracket but the product of a sum and a difference.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>The term has a middle term: it is the square of a bracket, not a² − b².</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>The sign in the bracket is wrong: it is the sign of the middle term.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>A sum of squares such as a² + b² cannot be factored.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>For a square, the middle term would have to be %1: this is not a binomial formula.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>Yes, it can: this term can be factored with a binomial formula.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>The added (p/2)² must be subtracted again, otherwise the term changes.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>The added (p/2)² is subtracted after the bracket, not added.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>The sign in the bracket is wrong: it is the sign of p.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>Half of p goes into the bracket, not p.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>The added term is inside the bracket with the factor %1: it is subtracted %1 times.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>x² + px = (x + p/2)² − (p/2)² with p = %1.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>First factor out %1, then x² + px = (x + p/2)² − (p/2)² with p = %2.</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>Compare with %1, where a = %2 and b = %3.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>First the bracket, then times %1: %2 with a = %3 and b = %4.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>First factor out %1, then %2 with a = %3 and b = %4.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>%1 with a = %2 and b = %3.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>Vertex %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 is a sum of squares without a middle term: cannot be factored.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 and %3,
for a square the middle term would have to be %4: cannot be factored.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>Please enter a term.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>Gap %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>Not multiplied out yet: remove the brackets and collect like terms.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>Not factored yet: write the term as a product.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>Not in vertex form yet: write the term as (x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>Not in vertex form yet: write the term as a(x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>Not worked out yet: write the number, or the working with a binomial formula.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>Right! %1 cannot be factored.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>Right! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>Right! %1 = %2, vertex %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Right! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>Gap %1 is not right yet.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>The gap is not right yet.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>If the term cannot be factored, choose “Cannot be factored”.</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>Multiplied out as a check, your answer gives %1.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>Split the number into a round number and a small remainder.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>Check it term by term.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>Wrong. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>Wrong. %1 Hint: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>“cannot be factored”</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>Wrong. The right answer is %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>cannot be factored</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>Done: %n task. Right on the first try: %1.</numerusform>
            <numerusform>Done: %n tasks. Right on the first try: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>No mistakes!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>Practice again: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>to the power %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>gap %1</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>open bracket</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>close bracket</translation>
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
        <translation>times</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>divided by</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>cannot be factored</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>Whole numbers from 1 to 10</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>Whole numbers from 1 to 20</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>One decimal place (0.1 to 9.9)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Mixed</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>Tessaron shows the cube of a binomial, (a+b)³ = a³ + 3a²b + 3ab² + b³:
the four terms and the whole cube as numbers and as the picture of a cube
of edge a+b cut into its eight boxes. Its language: see --language.
Keys, mouse and context menu: see &quot;man tessaron&quot;.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>Writes worksheets with blanks and their solutions as a PDF into &lt;file&gt;, without a window.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>Number of sheets, each with its own a and b: 1 to 40 (default 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>Level: 1 whole numbers to 10, 2 whole numbers to 20, 3 one decimal place, 4 mixed (default 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>The same sheets again: the set number printed on them (1000 to 4999).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation>Without the picture of the cube.</translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation>Without the solution pages.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>For black-and-white copies: each term with lines of its own.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>What the sheets ask: values the table&apos;s values (default), expand multiplying out, factor factoring, gaps filling the gaps, mental calculating in the head, complete-square completing the square; ten tasks a sheet.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>These options need --worksheets &lt;file&gt;.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>--worksheets needs the name of a PDF file.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>There are no worksheets of %1.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>--tasks needs a kind: values, expand, factor, gaps, mental or complete-square, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>There are no tasks &quot;%2&quot; of %1.</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>--variants needs a number from 1 to 40, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>--level needs a level from 1 to 4, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>--set needs a set number from 1000 to 4999, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>Set %1 is of level %2, not %3: its first digit is the level.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>The worksheets were not saved: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (system message: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>Set %1%4: %2 worksheets and their solutions written to %3.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>Set %1%4: %2 worksheets written to %3.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Displays the version number.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>Also opens the window of this formula at start, say &quot;(a-b)^2&quot;; with
--worksheets: worksheets of this formula.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>The language of the program and of the worksheets: %1 (default: the system&apos;s, else German).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>Unknown language &quot;%1&quot;. Known are: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>Unknown formula &quot;%1&quot;. Known are: %2 (also written with - and ^2, ^3).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>Describe picture</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>A screen reader reads out the whole description %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Not enough timers available</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>%1 to %2 pixels</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Continue…</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>&amp;Width:</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation>The file name “%1” is not allowed: it is too long or has characters that a file name must not contain.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>You are not allowed to create files in the folder “%1”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>The file “%1” is write-protected.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>The file could not be written.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>More formulas</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>Opens a window with %1 = %2</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>the sum %1</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Cube %1</translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation>1.Cuboid %1</translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation>2.Cuboid %1</translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation>3.Cuboid %1</translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation>Cuboid %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation>For the picture, a and b must be greater than 0.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>For the picture, a must be greater than b, and b greater than 0.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>Square %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.Rectangle %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.Rectangle %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.Strip %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.Strip %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Rest %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Corner %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>Rectangle %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>Strip %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>For the picture, a, b, c and d must be greater than 0.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>For the picture, x and p must be greater than 0.</translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation>1.Half %1</translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation>2.Half %1</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation>Cube with edge length %1 (%2), rotated about the x-axis by %3°, about the y-axis by %4°, about the z-axis by %5°. Shown: %6, %7.</translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation>the cube</translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation>of the cube</translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation>With picture of the &amp;cube</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Square with side length %1 (%2). Shown: %3, %4.</translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation>the square</translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation>of the square</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation>With picture of the s&amp;quare</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Rectangle with side lengths %1 (%2). Shown: %3, %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>the rectangle</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>of the rectangle</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>With picture of the &amp;rectangle</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Start view</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>The cube as when the program starts</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>From the front</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>From above</translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation>From the right</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation>highlighted</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>asked for</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>Sum asked for</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Sum %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 and %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 and %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>squared</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>cubed</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>open bracket</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>close bracket</translation>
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
        <translation>times</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>Delete character</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>Keys for terms</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Build step by step</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>Builds %1 term by term; Space: next term, Esc: done</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>Drawn with Tessaron</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>System message: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>The picture was not saved.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Saving the picture…</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>Practice record</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>Save practice record as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>The practice record was not saved.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>Print practice record</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>The practice record was not printed: the printer is not accepting jobs.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>Practice…</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>Tasks to work out yourself: the program checks your answer</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>&amp;New set</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>Starts a new set with the chosen level and number of tasks</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation>What the tasks ask: values of the table, terms to multiply out or factor, numbers in your head or the vertex form</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>&amp;Tasks:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>Show in &amp;picture</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>Shows the picture of the formula with the task&apos;s terms on its parts</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>Cannot &amp;be factored</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>The term cannot be factored with any binomial formula</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>Practice &amp;record</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>Every task with the answers, the hints and the result, to print or as a PDF</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>With “New set” you practice another formula in its own window</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>Gap %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation>The set is finished.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>Press Enter to go on.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>not counted: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>wrong, solution shown</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>right on the first try</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>right on the second try</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>right on the third try</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>right after %n try</numerusform>
            <numerusform>right after %n tries</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>not answered</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>Result: %1 (%n hint)</numerusform>
            <numerusform>Result: %1 (%n hints)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>“%1” – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>Practice record</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · Level: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1 is the value of %2. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 and %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 and %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>Task %1 of %2: %3. What is %4?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>“%1” is not a number. Please enter only digits and a decimal point, for example 12.5; large numbers with spaces between groups of three digits, for example 12 345.5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Right! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(“%1” read as %2 and as %3.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>Wrong. %1Hint: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>Wrong. %1The right answer is %2, because %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>Done: %n task. Right on the first try: %1. Right on the second try: %2.</numerusform>
            <numerusform>Done: %n tasks. Right on the first try: %1. Right on the second try: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n time)</numerusform>
            <numerusform>%1 (%n times)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>No mistakes!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>Practice again: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>The window fills the whole screen, everything is enlarged</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>End presentation</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1 checked</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1 not checked</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>Increase value</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>Decrease value</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>Pull apart</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>Push together</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>Multiplying out</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Filling the gaps</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>Mental arithmetic</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>Completing the square</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>Simple terms like (x + 3)²</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>With coefficients like (2x − 3y)²</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>With decimals and fractions</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>Mixed, with a factor in front of the bracket</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>One gap like (x + 3)² = x² + □ + 9</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>Two gaps with coefficients</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>Two gaps with decimals and fractions</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>Three gaps, also cubes</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>Close to tens, like 49²</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>Tens plus or minus up to three, like 21 · 19</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>Close to 100 and 1000, like 103²</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>Decimals and cubes, like 2.9²</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>Even number in front of x, like x² + 6x + 2</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>Odd number in front of x, like x² − 5x + 3</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>Decimals like x² + 0.5x − 0.2</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>With a factor in front of x², like 0.5x² + 2x − 2</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>Labels with terms…</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>Labels the parts with terms for the summands, such as a = 2x and b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>Labels with terms</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>Terms for the summands (empty: the letter stays):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>Back to &amp;letters</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>Unit squares</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>Divides the areas into unit squares for counting</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>Only possible if %1 are whole numbers from 1 to %2</translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation>V(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>one</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>two</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>three</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>four</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>No picture: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>No %1: %2 and %3 must be greater than 0 (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>none of the %1 parts</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>with labels</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>without labels</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>The parts are pulled apart.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>The areas are divided into unit squares.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>Building: %1 is added.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>Pulled out: the parts of %1.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>%1-axis %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>pulled apart, step %1 of %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>pushed together</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>Building complete</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>Building: %1 is added</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>Unit squares on</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>Unit squares off</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>Labels on</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>Labels off</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Tessaron for screen readers</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>To the controls for screen readers</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Back to the picture</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>Menu of the view</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Changed: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>Open windows</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>Next window: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>x-axis rotation in °</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>y-axis rotation in °</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>z-axis rotation in °</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>x-angle</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>y-angle</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>z-angle</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>Display of ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>Labels</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – Worksheet</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>Save worksheet as PDF…</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>Download worksheet as PDF</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>The worksheet was not printed.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>The worksheet was not printed: the printer is not accepting jobs.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>The worksheet was not saved.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>cannot be factored</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>Vertex V:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>Made with Tessaron on %1</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>Set %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>Factor with a binomial formula, or check “cannot be factored”.</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>Work out in your head with a binomial formula.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>Write in vertex form and give the vertex.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>Fill in the gaps so that the equation is true.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>Multiply out.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – Worksheets of set %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Worksheets</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;Number of sheets:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>1 to %1, each sheet with its own numbers a and b</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation>What the sheets ask: the values of the table, or ten tasks each on multiplying out, factoring, mental arithmetic or completing the square</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>&amp;Set:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>Leave empty for a new set. The number of a set (%1 to %2) makes exactly the same sheets again; its first digit is the level.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>Gaps:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>With s&amp;olution sheet</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>&amp;Black and white</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>Each term gets lines of its own, so that a black-and-white copy tells all parts apart</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save &amp;as PDF…</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>Download &amp;as PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>Gap for %1</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>A set has a number from %1 to %2; the first digit is the level. For a new set, clear the “Set” field.</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>Save worksheets as PDF</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>Print worksheets</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>Worksheets…</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>Worksheets with gaps to fill in, each with its own numbers, and the solutions</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>Worksheets, set %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>The worksheets were not saved.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>The worksheets were not printed.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – Worksheets of set %1</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>The worksheets were not printed: the printer is not accepting jobs.</translation>
    </message>
</context>
</TS>
