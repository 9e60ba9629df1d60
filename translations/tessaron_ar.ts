<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>حول Tessaron</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;يعرض القوة الثالثة لحدانية، (a+b)³ = a³ + 3a²b + 3ab² + b³، على شكل مكعب طول حرفه a+b، مقسَّم إلى أجزائه الثمانية، ويتيح تدويره؛ ويعرض بالطريقة نفسها في نافذة ثانية القوة الثالثة لثلاثية الحدود، (a+b+c)³، في 27 جزءًا.&lt;/p&gt;&lt;p&gt;برنامج حر مرخَّص بموجب رخصة GNU العمومية، الإصدار 3 أو أحدث (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;بُني باستخدام Qt %2، ويعمل مع Qt %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>لم تُكتب أي عبارة بعد.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>ينقص حد قبل «%1».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>ينقص حد بعد «%1».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>بعد «%1» ينقص حد قبل «%2».</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>«%1» لا مكان له في عبارة جبرية.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>«%1» بعد «%2» لا مكان له في عبارة جبرية.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>المتغيرات حروف صغيرة: «%1» لا مكان له في عبارة جبرية.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>المتغيرات حروف صغيرة: «%1» بعد «%2» لا مكان له في عبارة جبرية.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>ينقص قوس الإغلاق «)» بعد «%1».</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>ينقص قوس الفتح «(» المقابل لقوس الإغلاق «)» الذي بعد «%1».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>ينقص الأس بعد «%1»، ويجب أن يكون عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>الأس «%1» كبير جدًا.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>الأس «%1» بعد «%2» كبير جدًا.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>تنقص إشارة عملية حسابية بين «%1» و«%2».</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>بعد «%1» تنقص الأرقام التي تلي الفاصلة.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>بعد «%1» توجد قسمة على 0.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>بعد «%1» توجد قسمة على «%2»: لا تجوز القسمة هنا إلا على أعداد.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>بعد «%1» توجد أقواس كثيرة جدًا متداخلة بعضها في بعض.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>تصبح العبارة كبيرة جدًا فلا يمكن حسابها.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>العدد «%1» كبير جدًا.</translation>
    </message>
</context>
<context>
    <name>AlgebraSeries</name>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list of words</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>Multipliziere aus: %1</source>
        <translation>انشر: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>حلّل إلى عوامل: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>اكتب على صيغة الرأس: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>املأ الفراغات: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>احسب ذهنيًا: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>التمرين %1 من %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>ينقص الحد الأوسط −2ab: (a − b)² لا يساوي a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>ينقص الحد الأوسط 2ab: (a + b)² لا يساوي a² + b².</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>الحد الأوسط هو 2ab وليس ab: ففي الصورة شريطان ab.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>إشارة الحد الأوسط غير صحيحة.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>إشارة b² غير صحيحة: المربع لا يكون سالبًا أبدًا.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² لا يساوي a² − b²: ينقص الحد الأوسط −2ab، وإشارة b² موجبة.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>العدد الذي أمام المتغير يُرفع هو أيضًا إلى القوة: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>مربع العدد السالب موجب: %1، مثل (−3)² = 9 (لكن −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>إشارة b² غير صحيحة: في (a + b)(a − b) يُطرح b².</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>في (a + b)(a − b) يحذف ab و −ab أحدهما الآخر: لا يبقى حد أوسط.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ لا يساوي a³ − b³: تنقص الحدود التي فيها a²b و ab².</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ لا يساوي a³ + b³: تنقص الحدود التي فيها a²b و ab².</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>كل من الحدين a²b و ab² يتكرر ثلاث مرات: 3a²b و 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>الإشارات غير صحيحة: في (a − b)³ تتناوب الإشارات: +، −، +، −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>العامل %1 الذي أمام القوس يخص كل حد.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>ينقص العامل %1 الذي أمام القوس.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² ليس مربع قوس، بل هو حاصل ضرب مجموع في فرق.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>للعبارة حد أوسط: فهي مربع قوس، وليست a² − b².</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>الإشارة داخل القوس غير صحيحة: إنها إشارة الحد الأوسط.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>مجموع مربعين مثل a² + b² غير قابل للتحليل إلى عوامل.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>لكي تكون العبارة مربعًا يجب أن يكون الحد الأوسط %1: هذه ليست متطابقة شهيرة.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>بلى، هذه العبارة قابلة للتحليل إلى عوامل بمتطابقة شهيرة.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>يجب أن يُطرح الحد المضاف (p/2)² أيضًا، وإلا تغيرت العبارة.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>الحد المضاف (p/2)² يُطرح بعد القوس، ولا يُجمع.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>الإشارة داخل القوس غير صحيحة: إنها إشارة p.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>داخل القوس يوضع نصف p، وليس p.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>الحد المضاف موجود داخل القوس المضروب في العامل %1: لذا يُطرح مضروبًا في %1.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>x² + px = (x + p/2)² − (p/2)² حيث p = %1.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>أخرج %1 عاملًا مشتركًا أولًا، ثم x² + px = (x + p/2)² − (p/2)² حيث p = %2.</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>قارن مع %1 حيث a = %2 و b = %3.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>القوس أولًا، ثم الضرب في %1: %2 حيث a = %3 و b = %4.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>أخرج %1 عاملًا مشتركًا أولًا، ثم %2 حيث a = %3 و b = %4.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>%1 حيث a = %2 و b = %3.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>الرأس %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 مجموع مربعين بلا حد أوسط: غير قابل للتحليل.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 و %3،
لكي تكون العبارة مربعًا يجب أن يكون الحد الأوسط %4: غير قابل للتحليل.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>من فضلك أدخل عبارة.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>الفراغ %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>لم يتم النشر بعد: فكّ الأقواس وبسّط.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>لم يتم التحليل بعد: اكتب العبارة على شكل حاصل ضرب.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>ليست على صيغة الرأس بعد: اكتب العبارة على الشكل (x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>ليست على صيغة الرأس بعد: اكتب العبارة على الشكل a(x + d)² + e.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>لم يتم الحساب بعد: اكتب العدد أو طريقة الحساب بمتطابقة شهيرة.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>صحيح! %1 غير قابل للتحليل إلى عوامل.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>صحيح! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>صحيح! %1 = %2، الرأس %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>صحيح! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>الفراغ %1 غير صحيح بعد.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>الفراغ غير صحيح بعد.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>إذا كانت العبارة غير قابلة للتحليل إلى عوامل، فاختر «غير قابل للتحليل».</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>للتحقق: عند النشر تعطي إجابتك %1.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>جزّئ العدد إلى عدد مدوَّر وباقٍ صغير.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>تحقّق من الحساب حدًّا حدًّا.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>خطأ. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>خطأ. %1 تلميح: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>«غير قابل للتحليل»</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>خطأ. الصحيح هو %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>غير قابل للتحليل</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1.</numerusform>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1.</numerusform>
            <numerusform>أنجزتَ %n تمرينين. الصحيحة من المحاولة الأولى: %1.</numerusform>
            <numerusform>أنجزتَ %n تمارين. الصحيحة من المحاولة الأولى: %1.</numerusform>
            <numerusform>أنجزتَ %n تمرينًا. الصحيحة من المحاولة الأولى: %1.</numerusform>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>لا أخطاء!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>تمرّن مرة أخرى: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>أس %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>فراغ</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>الفراغ %1</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>فتح قوس</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>إغلاق قوس</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>مقسومًا على</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>غير قابل للتحليل</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>أعداد صحيحة من 1 إلى 10</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>أعداد صحيحة من 1 إلى 20</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>رقم واحد بعد الفاصلة (0,1 إلى 9,9)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>مختلط</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>يعرض Tessaron القوة الثالثة لحدانية، (a+b)³ = a³ + 3a²b + 3ab² + b³:
الحدود الأربعة ومجموعها على شكل أعداد وعلى شكل صورة مكعب
طول حرفه a+b، مقسَّم إلى أجزائه الثمانية.
المفاتيح والفأرة وقائمة السياق موصوفة في &quot;man tessaron&quot;.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>يكتب أوراق عمل فيها فراغات مع حلولها بصيغة PDF في &lt;ملف&gt;، دون فتح نافذة.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>عدد الأوراق، كل منها بعددين a و b خاصين بها: من 1 إلى 40 (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>عدد</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>المستوى: 1 أعداد صحيحة حتى 10، 2 أعداد صحيحة حتى 20، 3 رقم واحد بعد الفاصلة، 4 مختلط (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>الأوراق نفسها مرة أخرى: رقم السلسلة المكتوب عليها (من 1000 إلى 4999).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation>بدون صورة المكعب.</translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation>بدون أوراق الحلول.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>للنسخ بالأبيض والأسود: لكل حد خطوطه الخاصة.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>ما تسأل عنه الأوراق: values القيم العددية للجدول (الافتراضي)، expand النشر، factor التحليل إلى عوامل، gaps املأ الفراغات، mental الحساب الذهني، complete-square إكمال المربع؛ كل عشرة تمارين في ورقة.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>لا تصلح هذه الخيارات إلا مع --worksheets &lt;ملف&gt;.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>الخيار --worksheets يحتاج إلى اسم ملف PDF.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>لا توجد أوراق عمل خاصة بـ %1.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>الخيار --tasks يحتاج إلى نوع: values أو expand أو factor أو gaps أو mental أو complete-square، وليس «%1».</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>لا توجد تمارين «%2» خاصة بـ %1.</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>الخيار --variants يحتاج إلى عدد من 1 إلى 40، وليس «%1».</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>الخيار --level يحتاج إلى مستوى من 1 إلى 4، وليس «%1».</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>الخيار --set يحتاج إلى رقم سلسلة من 1000 إلى 4999، وليس «%1».</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>السلسلة %1 مستواها %2 وليس %3: رقمها الأول هو المستوى.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>لم تُحفظ أوراق العمل: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (رسالة النظام: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>السلسلة %1%4: كُتبت أوراق العمل وعددها %2 مع الحلول في %3.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>السلسلة %1%4: كُتبت أوراق العمل وعددها %2 في %3.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation> الخاصة بـ %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>يعرض رقم الإصدار.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>يفتح عند البدء نافذة هذه الصيغة أيضًا، مثل &quot;(a-b)^2&quot;؛ مع
--worksheets: أوراق عمل لهذه الصيغة.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>صيغة</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>لغة البرنامج وأوراق العمل: %1 (الافتراضي: لغة النظام، وإلا فالألمانية).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>وسيط غير متوقع: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>لغة غير معروفة «%1». المعروفة: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>صيغة غير معروفة «%1». المعروفة: %2 (تُكتب أيضًا بـ - و ^2 و ^3).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>وصف الصورة</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>يقرأ قارئ الشاشة وصف %1 كاملًا</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>لا يتوفر عدد كافٍ من المؤقتات</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 بكسل)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>العرض بالبكسل</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>من %1 إلى %2 بكسل</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>خلفية شفافة</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>التالي …</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>ال&amp;حجم:</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>ال&amp;عرض:</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation>اسم الملف «%1» غير مسموح به: إنه طويل جدًا أو يحتوي على رموز لا يجوز أن يحتويها اسم ملف.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>«%1» ملف وليس مجلدًا.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>المجلد «%1» غير موجود.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>«%1» مجلد.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>وسيط التخزين محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>ليس لديك إذن بإنشاء ملفات في المجلد «%1».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>الملف «%1» محمي ضد الكتابة.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>لم تعد هناك مساحة فارغة على وسيط التخزين.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>فيضان في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>قسمة على صفر في الفاصلة العائمة</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>صيغ أخرى</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>يفتح نافذة فيها %1 = %2</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>المجموع %1</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>مكعب %1</translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation>1.منشور %1</translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation>2.منشور %1</translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation>3.منشور %1</translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation>منشور %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation>لرسم الصورة يجب أن يكون a و b أكبر من 0.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>لرسم الصورة يجب أن يكون a أكبر من b و b أكبر من 0.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>مربع %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.مستطيل %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.مستطيل %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.شريط %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.شريط %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>الباقي %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>مساحة %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>ركن %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>مستطيل %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>شريط %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>لرسم الصورة يجب أن تكون a و b و c و d أكبر من 0.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>لرسم الصورة يجب أن يكون x و p أكبر من 0.</translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation>1.نصف %1</translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation>2.نصف %1</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation>مكعب طول حرفه %1 (%2)، مُدار حول المحور x بزاوية %3° وحول المحور y بزاوية %4° وحول المحور z بزاوية %5°. المعروض: %6، %7.</translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation>المكعب</translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation>المكعب</translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation>مع &amp;صورة المكعب</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>مربع طول ضلعه %1 (%2). المعروض: %3، %4.</translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation>المربع</translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation>المربع</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation>مع &amp;صورة المربع</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>مستطيل طولا ضلعيه %1 (%2). المعروض: %3، %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>المستطيل</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>المستطيل</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>مع &amp;صورة المستطيل</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>العرض الابتدائي</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>المكعب كما يظهر عند بدء البرنامج</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>من الأمام</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>من الأعلى</translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation>من اليمين</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation>مُبرَز</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>مطلوب</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>المجموع مطلوب</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>المجموع %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 و %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1 و %2 و %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1 و %2 و %3 و %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>إغلاق النافذة</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>أس 2</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>أس 3</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>فتح قوس</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>إغلاق قوس</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>حذف رمز</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>مفاتيح العبارات</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>إظهار البناء خطوة بخطوة</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>يبني %1 حدًّا حدًّا؛ مفتاح المسافة: الحد التالي، Esc: إنهاء</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>رُسمت باستخدام Tessaron</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>رسالة النظام: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>حفظ الصورة …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>لم تُحفظ الصورة.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>صورة متجهية SVG (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>جارٍ حفظ الصورة …</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>سجل التمرين</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>حفظ سجل التمرين بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>لم يُحفظ سجل التمرين.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>طباعة سجل التمرين</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>لم يُطبع سجل التمرين: الطابعة لا تقبل أي مهمة طباعة.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>تمرّن …</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>تمارين تحلّها بنفسك: البرنامج يتحقق من الإجابة</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>تمرّن</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>سلسلة &amp;جديدة</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>يبدأ سلسلة جديدة بالمستوى وعدد التمارين المختارين</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>ال&amp;مستوى:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>ال&amp;نوع:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation>ما تسأل عنه التمارين: قيم الجدول، أو عبارات للنشر أو للتحليل إلى عوامل، أو أعداد للحساب الذهني، أو صيغة الرأس</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>ال&amp;تمارين:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>الإجا&amp;بة:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>تحق&amp;ق</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>ا&amp;عرض في الصورة</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>يعرض صورة الصيغة وعليها عبارات التمرين في أجزائها</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>&amp;غير قابل للتحليل</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>لا يمكن تحليل العبارة إلى عوامل بأي متطابقة شهيرة</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>التا&amp;لي</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>&amp;سجل التمرين</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>كل تمرين مع الإجابات والتلميحات والنتيجة، للطباعة أو بصيغة PDF</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>طباعة …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>حفظ بصيغة PDF …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>ال&amp;صيغة:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>بالزر «سلسلة جديدة» تتمرّن على صيغة أخرى في نافذتها الخاصة</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>الفراغ %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>الفراغ</translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation>انتهت السلسلة.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>اضغط مفتاح الإدخال للمتابعة.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>لم تُحتسب: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>خطأ، عُرض الحل</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>صحيح من المحاولة الأولى</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>صحيح من المحاولة الثانية</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>صحيح من المحاولة الثالثة</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>صحيح بعد %n محاولة</numerusform>
            <numerusform>صحيح بعد %n محاولة</numerusform>
            <numerusform>صحيح بعد %n محاولتين</numerusform>
            <numerusform>صحيح بعد %n محاولات</numerusform>
            <numerusform>صحيح بعد %n محاولةً</numerusform>
            <numerusform>صحيح بعد %n محاولة</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>عُرض الحل</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>بلا إجابة</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>النتيجة: %1 (%n تلميح)</numerusform>
            <numerusform>النتيجة: %1 (%n تلميح)</numerusform>
            <numerusform>النتيجة: %1 (%n تلميحان)</numerusform>
            <numerusform>النتيجة: %1 (%n تلميحات)</numerusform>
            <numerusform>النتيجة: %1 (%n تلميحًا)</numerusform>
            <numerusform>النتيجة: %1 (%n تلميح)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>«%1» – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>سجل التمرين</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · المستوى: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1 هي قيمة %2. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 و %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1 و %2 و %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1 و %2 و %3 و %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>التمرين %1 من %2: %3. ما قيمة %4؟</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>من فضلك أدخل عددًا.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>«%1» ليس عددًا. أدخل الأرقام وفاصلة فقط، مثل 12,5؛ وفي الأعداد الكبيرة ضع نقاطًا أو مسافات بين كل ثلاثة أرقام، مثل 12.345,5 أو 12 345,5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>صحيح! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(قُرئت «%1» على أنها %2 وعلى أنها %3.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>خطأ. %1تلميح: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>خطأ. %1الصحيح هو %2، لأن %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
            <numerusform>أنجزتَ %n تمرينين. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
            <numerusform>أنجزتَ %n تمارين. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
            <numerusform>أنجزتَ %n تمرينًا. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
            <numerusform>أنجزتَ %n تمرين. الصحيحة من المحاولة الأولى: %1. الصحيحة من المحاولة الثانية: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n مرة)</numerusform>
            <numerusform>%1 (%n مرة)</numerusform>
            <numerusform>%1 (%n مرتان)</numerusform>
            <numerusform>%1 (%n مرات)</numerusform>
            <numerusform>%1 (%n مرةً)</numerusform>
            <numerusform>%1 (%n مرة)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>لا أخطاء!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>تمرّن مرة أخرى: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>تملأ النافذة الشاشة كلها، ويُكبَّر كل شيء</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>إنهاء العرض التقديمي</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>نوع الملف:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>جدول القيم</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1 محدَّد</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1 غير محدَّد</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>زيادة القيمة</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>إنقاص القيمة</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>فكّ</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>ضمّ</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>القيم العددية</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>النشر</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>التحليل إلى عوامل</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>املأ الفراغات</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>الحساب الذهني</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>إكمال المربع</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>عبارات بسيطة مثل (x + 3)²</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>مع معاملات مثل (2x − 3y)²</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>مع أعداد عشرية وكسور</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>مختلط، مع عامل أمام القوس</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>فراغ واحد مثل (x + 3)² = x² + □ + 9</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>فراغان مع معاملات</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>فراغان مع أعداد عشرية وكسور</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>ثلاثة فراغات، مع القوة 3 أيضًا</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>أعداد قريبة من العشرات مثل 49²</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>عشرات زائد أو ناقص حتى 3 مثل 21 · 19</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>أعداد قريبة من 100 و 1000 مثل 103²</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>أعداد عشرية والقوة 3 مثل 2,9²</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>عدد زوجي أمام x مثل x² + 6x + 2</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>عدد فردي أمام x مثل x² − 5x + 3</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>أعداد عشرية مثل x² + 0,5x − 0,2</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>مع عامل أمام x² مثل 0,5x² + 2x − 2</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>التسميات بالعبارات …</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>يسمّي الأجزاء بعبارات للحدود، مثل a = 2x و b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>التسميات بالعبارات</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>عبارات للحدود (فارغ: يبقى الحرف):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>ال&amp;عودة إلى الحروف</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>مربعات الوحدة</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>يقسم المساحات إلى مربعات الوحدة لعدّها</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>ممكن فقط إذا كانت %1 أعدادًا صحيحة من 1 إلى %2</translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation>ر(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>عشرة</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>أحد عشر</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>اثنا عشر</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 و %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>لا توجد صورة: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>تعذّر رسم %1: يجب أن تكون %2 و %3 أكبر من 0 (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>لا شيء من الأجزاء البالغ عددها %1</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>مع التسميات</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>بدون تسميات</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>الأجزاء مفكوكة.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>المساحات مقسمة إلى مربعات الوحدة.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>البناء: يُضاف %1.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>مسحوبة إلى الخارج: أجزاء %1.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>المحور %1 %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>مفكوك، الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>مضموم</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>اكتمل البناء</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>البناء: يُضاف %1</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>مربعات الوحدة مفعّلة</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>مربعات الوحدة معطّلة</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>التسميات مفعّلة</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>التسميات معطّلة</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Tessaron لبرامج قراءة الشاشة</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>إلى عناصر التحكم لبرامج قراءة الشاشة</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>العودة إلى الصورة</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>قائمة العرض</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>تغيّر: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>النوافذ المفتوحة</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>النافذة التالية: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>القيم العددية</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>الدوران حول المحور x (°)</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>الدوران حول المحور y (°)</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>الدوران حول المحور z (°)</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>زاوية دوران x</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>زاوية دوران y</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>زاوية دوران z</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>إظهار ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>محاكاة</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>التسميات</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – ورقة عمل</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>طباعة ورقة العمل …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>حفظ ورقة العمل بصيغة PDF …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>تنزيل ورقة العمل بصيغة PDF</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>طباعة ورقة العمل</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>لم تُطبع ورقة العمل.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>لم تُطبع ورقة العمل: الطابعة لا تقبل أي مهمة طباعة.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>حفظ ورقة العمل بصيغة PDF</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>لم تُحفظ ورقة العمل.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>ورقة عمل</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>غير قابل للتحليل</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>الرأس ر:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>أُنشئت باستخدام Tessaron في %1</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>الحلول</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>السلسلة %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>حلّل إلى عوامل بمتطابقة شهيرة، أو ضع علامة على «غير قابل للتحليل».</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>احسب ذهنيًا بمتطابقة شهيرة.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>اكتب على صيغة الرأس وحدّد الرأس.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>املأ الفراغات بحيث تصبح المساواة صحيحة.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>انشر.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – أوراق عمل السلسلة %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>أوراق العمل</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>الصي&amp;غة:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;عدد الأوراق:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>من 1 إلى %1، كل ورقة بعددين a و b خاصين بها</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>ال&amp;مستوى:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>ال&amp;نوع:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation>ما تسأل عنه الأوراق: قيم الجدول، أو عشرة تمارين في كل ورقة للنشر أو للتحليل إلى عوامل أو للحساب الذهني أو لإكمال المربع</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>ال&amp;سلسلة:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>اتركه فارغًا لسلسلة جديدة. رقم السلسلة (من %1 إلى %2) يُنتج الأوراق نفسها تمامًا مرة أخرى؛ رقمه الأول هو المستوى.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>الفراغات:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>مع ورقة ال&amp;حلول</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>&amp;بالأبيض والأسود</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>لكل حد خطوطه الخاصة، كي تميّز النسخة بالأبيض والأسود جميع الأجزاء</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>حفظ بصيغة &amp;PDF …</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>تنزيل بصيغة &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;طباعة …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>فراغ في موضع %1</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>للسلسلة رقم من %1 إلى %2؛ الرقم الأول هو المستوى. لسلسلة جديدة أفرغ الحقل «السلسلة».</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>حفظ أوراق العمل بصيغة PDF</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>طباعة أوراق العمل</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>أوراق العمل …</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>أوراق عمل فيها فراغات لملئها، كل منها بأعداد خاصة بها، مع الحلول</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>أوراق العمل، السلسلة %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>لم تُحفظ أوراق العمل.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>لم تُطبع أوراق العمل.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – أوراق عمل السلسلة %1</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>لم تُطبع أوراق العمل: الطابعة لا تقبل أي مهمة طباعة.</translation>
    </message>
</context>
</TS>
