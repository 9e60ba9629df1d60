<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über Tessaron</source>
        <translation>Tessaron hakkında</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, und lässt ihn drehen; in einem zweiten Fenster ebenso die eines Trinoms, (a+b+c)³, in 27 Teilen.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaron %1&lt;/h3&gt;&lt;p&gt;Bir iki terimlinin üçüncü kuvvetini, (a+b)³ = a³ + 3a²b + 3ab² + b³, kenar uzunluğu a+b olan ve sekiz parçasına ayrılmış bir küp olarak gösterir ve küpü döndürmeni sağlar; ikinci bir pencerede de aynı şekilde bir üç terimlinin üçüncü kuvvetini, (a+b+c)³, 27 parça hâlinde gösterir.&lt;/p&gt;&lt;p&gt;GNU Genel Kamu Lisansı (GNU General Public License), sürüm 3 veya sonrası (GPL-3.0-or-later) altında özgür yazılım.&lt;/p&gt;&lt;p&gt;Qt %2 ile derlendi, Qt %3 ile çalışıyor.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgebraReader</name>
    <message>
        <source>Es steht noch kein Term da.</source>
        <translation>Henüz bir ifade yazılmadı.</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt ein Term.</source>
        <translation>“%1” öncesinde bir terim eksik.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt ein Term.</source>
        <translation>“%1” sonrasında bir terim eksik.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt vor „%2“ ein Term.</source>
        <translation>“%1” sonrasında, “%2” öncesinde bir terim eksik.</translation>
    </message>
    <message>
        <source>„%1“ gehört nicht in einen Term.</source>
        <translation>“%1” bir ifadede kullanılamaz.</translation>
    </message>
    <message>
        <source>„%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>“%2” sonrasındaki “%1” bir ifadede kullanılamaz.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term.</source>
        <translation>Değişkenler küçük harflerle yazılır: “%1” bir ifadede kullanılamaz.</translation>
    </message>
    <message>
        <source>Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term.</source>
        <translation>Değişkenler küçük harflerle yazılır: “%2” sonrasındaki “%1” bir ifadede kullanılamaz.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt die Klammer „)“.</source>
        <translation>“%1” sonrasında “)” parantezi eksik.</translation>
    </message>
    <message>
        <source>Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“.</source>
        <translation>“%1” sonrasındaki “)” parantezi için “(” parantezi eksik.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Exponent, eine ganze Zahl.</source>
        <translation>“%1” sonrasında üs eksik; üs bir tam sayı olmalı.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ ist zu groß.</source>
        <translation>“%1” üssü çok büyük.</translation>
    </message>
    <message>
        <source>Der Exponent „%1“ nach „%2“ ist zu groß.</source>
        <translation>“%2” sonrasındaki “%1” üssü çok büyük.</translation>
    </message>
    <message>
        <source>Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen.</source>
        <translation>“%1” ile “%2” arasında bir işlem işareti eksik.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlen die Ziffern hinter dem Komma.</source>
        <translation>“%1” sonrasında virgülden sonraki basamaklar eksik.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch 0 geteilt.</source>
        <translation>“%1” sonrasında sıfıra bölme var.</translation>
    </message>
    <message>
        <source>Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen.</source>
        <translation>“%1” sonrasında “%2” ile bölme var: Burada yalnızca sayılarla bölme yapılabilir.</translation>
    </message>
    <message>
        <source>Nach „%1“ stehen zu viele Klammern ineinander.</source>
        <translation>“%1” sonrasında iç içe çok fazla parantez var.</translation>
    </message>
    <message>
        <source>Der Term wird zu groß, um ihn auszurechnen.</source>
        <translation>İfade, hesaplanamayacak kadar büyük oluyor.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß.</source>
        <translation>“%1” sayısı çok büyük.</translation>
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
        <translation>Çarpımı aç: %1</translation>
    </message>
    <message>
        <source>Faktorisiere: %1</source>
        <translation>Çarpanlarına ayır: %1</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform: %1</source>
        <translation>Tepe noktası biçiminde yaz: %1</translation>
    </message>
    <message>
        <source>Fülle die Lücken: %1</source>
        <translation>Boşlukları doldur: %1</translation>
    </message>
    <message>
        <source>Rechne im Kopf: %1</source>
        <translation>Zihinden hesapla: %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3</source>
        <extracomment>%3 what the task asks (&quot;Multipliziere aus: (2x − 3y)²&quot;)</extracomment>
        <translation>Soru %1 / %2: %3</translation>
    </message>
    <message>
        <source>Der Mittelterm −2ab fehlt: (a − b)² ist nicht a² + b².</source>
        <translation>−2ab orta terimi eksik: (a − b)² ile a² + b² eşit değildir.</translation>
    </message>
    <message>
        <source>Der Mittelterm 2ab fehlt: (a + b)² ist nicht a² + b².</source>
        <translation>2ab orta terimi eksik: (a + b)² ile a² + b² eşit değildir.</translation>
    </message>
    <message>
        <source>Der Mittelterm ist 2ab, nicht ab: Im Bild sind es zwei Streifen ab.</source>
        <translation>Orta terim ab değil, 2ab: Şekilde iki tane ab şeridi var.</translation>
    </message>
    <message>
        <source>Das Vorzeichen des Mittelterms stimmt nicht.</source>
        <translation>Orta terimin işareti yanlış.</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Ein Quadrat ist nie negativ.</source>
        <translation>b² teriminin işareti yanlış: Bir kare hiçbir zaman negatif olmaz.</translation>
    </message>
    <message>
        <source>(a − b)² ist nicht a² − b²: Der Mittelterm −2ab fehlt, und b² kommt mit Plus.</source>
        <translation>(a − b)² ile a² − b² eşit değildir: −2ab orta terimi eksik ve b² artı işaretiyle gelir.</translation>
    </message>
    <message>
        <source>Die Zahl vor der Variablen wird mit potenziert: %1.</source>
        <translation>Değişkenin önündeki sayının da kuvveti alınır: %1.</translation>
    </message>
    <message>
        <source>Das Quadrat einer negativen Zahl ist positiv: %1, wie (−3)² = 9 (aber −3² = −9).</source>
        <translation>Negatif bir sayının karesi pozitiftir: %1, tıpkı (−3)² = 9 gibi (ama −3² = −9).</translation>
    </message>
    <message>
        <source>Das Vorzeichen von b² stimmt nicht: Bei (a + b)(a − b) wird b² abgezogen.</source>
        <translation>b² teriminin işareti yanlış: (a + b)(a − b) çarpımında b² çıkarılır.</translation>
    </message>
    <message>
        <source>Bei (a + b)(a − b) heben sich ab und −ab auf: Es bleibt kein Mittelterm.</source>
        <translation>(a + b)(a − b) çarpımında ab ile −ab birbirini götürür: Orta terim kalmaz.</translation>
    </message>
    <message>
        <source>(a − b)³ ist nicht a³ − b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a − b)³ ile a³ − b³ eşit değildir: a²b ve ab² içeren terimler eksik.</translation>
    </message>
    <message>
        <source>(a + b)³ ist nicht a³ + b³: Es fehlen die Terme mit a²b und ab².</source>
        <translation>(a + b)³ ile a³ + b³ eşit değildir: a²b ve ab² içeren terimler eksik.</translation>
    </message>
    <message>
        <source>Die Terme a²b und ab² kommen je dreimal vor: 3a²b und 3ab².</source>
        <translation>a²b ve ab² terimlerinin her biri üç kez gelir: 3a²b ve 3ab².</translation>
    </message>
    <message>
        <source>Die Vorzeichen stimmen nicht: Bei (a − b)³ wechseln sie sich ab, +, −, +, −.</source>
        <translation>İşaretler yanlış: (a − b)³ açılımında işaretler sırayla değişir: +, −, +, −.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer gilt für jeden Term.</source>
        <translation>Parantezin önündeki %1 çarpanı, parantezin içindeki her terim için geçerlidir.</translation>
    </message>
    <message>
        <source>Der Faktor %1 vor der Klammer fehlt.</source>
        <translation>Parantezin önündeki %1 çarpanı eksik.</translation>
    </message>
    <message>
        <source>a² − b² ist kein Quadrat einer Klammer, sondern ein Produkt aus einer Summe und einer Differenz.</source>
        <translation>a² − b² bir parantezin karesi değildir; bir toplam ile bir farkın çarpımıdır.</translation>
    </message>
    <message>
        <source>Der Term hat einen Mittelterm: Er ist das Quadrat einer Klammer, nicht a² − b².</source>
        <translation>İfadede bir orta terim var: Bu ifade bir parantezin karesidir, a² − b² değildir.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen des Mittelterms.</source>
        <translation>Parantezin içindeki işaret yanlış: Orta terimin işareti olmalı.</translation>
    </message>
    <message>
        <source>Eine Summe von Quadraten wie a² + b² lässt sich nicht faktorisieren.</source>
        <translation>a² + b² gibi bir kareler toplamı çarpanlarına ayrılamaz.</translation>
    </message>
    <message>
        <source>Für ein Quadrat müsste der Mittelterm %1 sein: Das ist keine binomische Formel.</source>
        <translation>Tam kare olması için orta terimin %1 olması gerekirdi: Bu ifade hiçbir özdeşliğe uymuyor.</translation>
    </message>
    <message>
        <source>Doch, der Term lässt sich mit einer binomischen Formel faktorisieren.</source>
        <translation>Aslında bu ifade bir özdeşlik kullanılarak çarpanlarına ayrılabilir.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² muss auch wieder abgezogen werden, sonst ändert sich der Term.</source>
        <translation>Eklenen (p/2)² tekrar çıkarılmalıdır, yoksa ifade değişir.</translation>
    </message>
    <message>
        <source>Die Ergänzung (p/2)² wird nach der Klammer abgezogen, nicht addiert.</source>
        <translation>Eklenen (p/2)² parantezden sonra çıkarılır, eklenmez.</translation>
    </message>
    <message>
        <source>Das Vorzeichen in der Klammer stimmt nicht: Es ist das Vorzeichen von p.</source>
        <translation>Parantezin içindeki işaret yanlış: p’nin işareti olmalı.</translation>
    </message>
    <message>
        <source>In die Klammer kommt die Hälfte von p, nicht p.</source>
        <translation>Parantezin içine p değil, p’nin yarısı yazılır.</translation>
    </message>
    <message>
        <source>Die Ergänzung steht in der Klammer mit dem Faktor %1: Sie wird mal %1 abgezogen.</source>
        <translation>Eklenen terim, önünde %1 çarpanı olan parantezin içindedir: Bu yüzden %1 ile çarpılarak çıkarılır.</translation>
    </message>
    <message>
        <source>x² + px = (x + p/2)² − (p/2)² mit p = %1.</source>
        <translation>p = %1 için x² + px = (x + p/2)² − (p/2)².</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann x² + px = (x + p/2)² − (p/2)² mit p = %2.</source>
        <translation>Önce %1 ortak çarpan parantezine al, sonra p = %2 için x² + px = (x + p/2)² − (p/2)².</translation>
    </message>
    <message>
        <source>Vergleiche mit %1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>a = %2 ve b = %3 için %1 ile karşılaştır.</translation>
    </message>
    <message>
        <source>Erst die Klammer, dann mal %1: %2 mit a = %3 und b = %4.</source>
        <extracomment>%1 the factor before the bracket, %2 a binomial formula, %3 and %4 what a and b are in the task</extracomment>
        <translation>Önce parantezi aç, sonra %1 ile çarp: a = %3 ve b = %4 için %2.</translation>
    </message>
    <message>
        <source>Klammere zuerst %1 aus, dann %2 mit a = %3 und b = %4.</source>
        <translation>Önce %1 ortak çarpan parantezine al, sonra a = %3 ve b = %4 için %2.</translation>
    </message>
    <message>
        <source>%1 mit a = %2 und b = %3.</source>
        <extracomment>%1 a binomial formula, %2 and %3 what a and b are in the task</extracomment>
        <translation>a = %2 ve b = %3 için %1.</translation>
    </message>
    <message>
        <source>Scheitelpunkt %1</source>
        <translation>Tepe noktası %1</translation>
    </message>
    <message>
        <source>%1 ist eine Summe von Quadraten ohne Mittelterm: nicht faktorisierbar.</source>
        <translation>%1 orta terimi olmayan bir kareler toplamıdır: çarpanlarına ayrılamaz.</translation>
    </message>
    <message>
        <source>%1: %2 und %3,
für ein Quadrat müsste der Mittelterm %4 sein: nicht faktorisierbar.</source>
        <extracomment>%1 the term, %2 and %3 its squares worked out, %4 the middle term a square would have</extracomment>
        <translation>%1: %2 ve %3,
tam kare olması için orta terimin %4 olması gerekirdi: çarpanlarına ayrılamaz.</translation>
    </message>
    <message>
        <source>Bitte einen Term eingeben.</source>
        <translation>Lütfen bir ifade yaz.</translation>
    </message>
    <message>
        <source>Lücke %1: %2</source>
        <extracomment>%1 the number of the gap, %2 what is wrong with what was typed there</extracomment>
        <translation>Boşluk %1: %2</translation>
    </message>
    <message>
        <source>Noch nicht ausmultipliziert: Löse die Klammern auf und fasse zusammen.</source>
        <translation>Çarpım henüz açılmadı: Parantezleri aç ve benzer terimleri topla.</translation>
    </message>
    <message>
        <source>Noch nicht faktorisiert: Schreibe den Term als Produkt.</source>
        <translation>Henüz çarpanlarına ayrılmadı: İfadeyi bir çarpım olarak yaz.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als (x + d)² + e.</source>
        <translation>Henüz tepe noktası biçiminde değil: İfadeyi (x + d)² + e biçiminde yaz.</translation>
    </message>
    <message>
        <source>Noch nicht in Scheitelpunktform: Schreibe den Term als a(x + d)² + e.</source>
        <translation>Henüz tepe noktası biçiminde değil: İfadeyi a(x + d)² + e biçiminde yaz.</translation>
    </message>
    <message>
        <source>Noch nicht gerechnet: Schreibe die Zahl oder den Weg mit einer binomischen Formel.</source>
        <translation>Henüz hesaplanmadı: Sonucu ya da bir özdeşlikle çözüm yolunu yaz.</translation>
    </message>
    <message>
        <source>Richtig! %1 lässt sich nicht faktorisieren.</source>
        <translation>Doğru! %1 çarpanlarına ayrılamaz.</translation>
    </message>
    <message>
        <source>Richtig! %1</source>
        <translation>Doğru! %1</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2, Scheitelpunkt %3</source>
        <translation>Doğru! %1 = %2, tepe noktası %3</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Doğru! %1 = %2</translation>
    </message>
    <message>
        <source>Lücke %1 stimmt noch nicht.</source>
        <translation>Boşluk %1 henüz doğru değil.</translation>
    </message>
    <message>
        <source>Die Lücke stimmt noch nicht.</source>
        <translation>Boşluk henüz doğru değil.</translation>
    </message>
    <message>
        <source>Lässt sich der Term nicht faktorisieren, dann wähle „nicht faktorisierbar“.</source>
        <translation>İfade çarpanlarına ayrılamıyorsa “çarpanlarına ayrılamaz” seçeneğini seç.</translation>
    </message>
    <message>
        <source>Zur Probe ausmultipliziert ergibt deine Antwort %1.</source>
        <translation>Kontrol: Cevabının çarpımı açılınca %1 elde edilir.</translation>
    </message>
    <message>
        <source>Zerlege die Zahl in eine runde Zahl und einen kleinen Rest.</source>
        <translation>Sayıyı yuvarlak bir sayı ve küçük bir fark olarak parçala.</translation>
    </message>
    <message>
        <source>Rechne Term für Term nach.</source>
        <translation>Terim terim kontrol et.</translation>
    </message>
    <message>
        <source>Falsch. %1</source>
        <extracomment>%1 what is wrong, or how to go on</extracomment>
        <translation>Yanlış. %1</translation>
    </message>
    <message>
        <source>Falsch. %1 Tipp: %2</source>
        <extracomment>%1 what is wrong, or how to go on; %2 the formula to use</extracomment>
        <translation>Yanlış. %1 İpucu: %2</translation>
    </message>
    <message>
        <source>„nicht faktorisierbar“</source>
        <translation>“çarpanlarına ayrılamaz”</translation>
    </message>
    <message>
        <source>Falsch. Richtig ist %1:
%2</source>
        <extracomment>%1 the right answer, %2 its working, a line each</extracomment>
        <translation>Yanlış. Doğrusu %1:
%2</translation>
    </message>
    <message>
        <source>nicht faktorisierbar</source>
        <extracomment>The choice of the button &quot;Nicht faktorisierbar&quot; as the record shows it among the typed answers</extracomment>
        <translation>çarpanlarına ayrılamaz</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1.</source>
        <translation>
            <numerusform>Tamamlandı: %n soru. İlk denemede doğru: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Hiç hata yok!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the tasks&apos; terms that went wrong, between semicolons</extracomment>
        <translation>Tekrar alıştırma yap: %1.</translation>
    </message>
</context>
<context>
    <name>AlgebraSpoken</name>
    <message>
        <source>hoch %1</source>
        <translation>üzeri %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>boşluk</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>boşluk %1</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>parantez aç</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>parantez kapat</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>eksi</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>artı</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>bölü</translation>
    </message>
</context>
<context>
    <name>AlgebraTask</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>çarpanlarına ayrılamaz</translation>
    </message>
</context>
<context>
    <name>ChoiceBoxes</name>
    <message>
        <source>Ganze Zahlen von 1 bis 10</source>
        <translation>1 ile 10 arasında tam sayılar</translation>
    </message>
    <message>
        <source>Ganze Zahlen von 1 bis 20</source>
        <translation>1 ile 20 arasında tam sayılar</translation>
    </message>
    <message>
        <source>Eine Nachkommastelle (0,1 bis 9,9)</source>
        <translation>Bir ondalık basamak (0,1 ile 9,9 arası)</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Karışık</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:
die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels
der Kantenlänge a+b, zerlegt in seine acht Teile.
Tasten, Maus und Kontextmenü beschreibt &quot;man tessaron&quot;.</source>
        <translation>Tessaron bir iki terimlinin üçüncü kuvvetini, (a+b)³ = a³ + 3a²b + 3ab² + b³, gösterir:
dört terimi ve toplamlarını sayılarla ve kenar uzunluğu a+b olan, sekiz
parçasına ayrılmış bir küpün resmiyle.
Tuşlar, fare ve bağlam menüsü &quot;man tessaron&quot; sayfasında açıklanır.</translation>
    </message>
    <message>
        <source>Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in &lt;Datei&gt;, ohne Fenster.</source>
        <translation>Boşluklu çalışma kâğıtlarını ve çözümlerini pencere açmadan PDF olarak &lt;dosya&gt; dosyasına yazar.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).</source>
        <translation>Kâğıt sayısı, her kâğıt kendi a ve b sayılarıyla: 1 ile 40 arası (varsayılan 1).</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>adet</translation>
    </message>
    <message>
        <source>Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).</source>
        <translation>Seviye: 1 10’a kadar tam sayılar, 2 20’ye kadar tam sayılar, 3 bir ondalık basamak, 4 karışık (varsayılan 1).</translation>
    </message>
    <message>
        <source>Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).</source>
        <translation>Aynı kâğıtlar bir kez daha: üzerlerinde yazan seri numarası (1000 ile 4999 arası).</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>numara</translation>
    </message>
    <message>
        <source>Ohne Würfelbild.</source>
        <translation>Küp resmi olmadan.</translation>
    </message>
    <message>
        <source>Ohne Lösungsblätter.</source>
        <translation>Çözüm kâğıtları olmadan.</translation>
    </message>
    <message>
        <source>Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.</source>
        <translation>Siyah beyaz fotokopi için: her terim kendi çizgileriyle.</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.</source>
        <translation>Kâğıtlarda ne sorulacağı: values tablonun sayı değerleri (varsayılan), expand çarpımı açma, factor çarpanlarına ayırma, gaps boşlukları doldurma, mental zihinden işlem, complete-square tam kareye tamamlama; her kâğıtta on soru.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>tür</translation>
    </message>
    <message>
        <source>Diese Optionen gelten nur mit --worksheets &lt;Datei&gt;.</source>
        <translation>Bu seçenekler yalnızca --worksheets &lt;dosya&gt; ile geçerlidir.</translation>
    </message>
    <message>
        <source>--worksheets braucht den Namen einer PDF-Datei.</source>
        <translation>--worksheets bir PDF dosyasının adını gerektirir.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Arbeitsblätter.</source>
        <translation>%1 için çalışma kâğıdı yoktur.</translation>
    </message>
    <message>
        <source>--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „%1“.</source>
        <translation>--tasks bir tür gerektirir: values, expand, factor, gaps, mental veya complete-square; “%1” değil.</translation>
    </message>
    <message>
        <source>Für %1 gibt es keine Aufgaben „%2“.</source>
        <translation>%1 için “%2” soruları yoktur.</translation>
    </message>
    <message>
        <source>--variants braucht eine Zahl von 1 bis 40, nicht „%1“.</source>
        <translation>--variants 1 ile 40 arasında bir sayı gerektirir, “%1” değil.</translation>
    </message>
    <message>
        <source>--level braucht eine Stufe von 1 bis 4, nicht „%1“.</source>
        <translation>--level 1 ile 4 arasında bir seviye gerektirir, “%1” değil.</translation>
    </message>
    <message>
        <source>--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.</source>
        <translation>--set 1000 ile 4999 arasında bir seri numarası gerektirir, “%1” değil.</translation>
    </message>
    <message>
        <source>Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.</source>
        <translation>%1 serisinin seviyesi %3 değil, %2: Serinin ilk rakamı seviyeyi gösterir.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert: %1
%2</source>
        <translation>Çalışma kâğıtları kaydedilmedi: %1
%2</translation>
    </message>
    <message>
        <source> (Meldung des Systems: %1)</source>
        <translation> (Sistem mesajı: %1)</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.</source>
        <translation>Seri %1%4: %2 çalışma kâğıdı ve çözümleri %3 dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.</source>
        <translation>Seri %1%4: %2 çalışma kâğıdı %3 dosyasına yazıldı.</translation>
    </message>
    <message>
        <source> zu %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Sürüm numarasını gösterir.</translation>
    </message>
    <message>
        <source>Öffnet beim Start auch das Fenster dieser Formel, etwa &quot;(a-b)^2&quot;; mit
--worksheets: Arbeitsblätter zu dieser Formel.</source>
        <translation>Başlangıçta bu formülün penceresini de açar, örneğin &quot;(a-b)^2&quot;;
--worksheets ile: bu formülün çalışma kâğıtları.</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>formül</translation>
    </message>
    <message>
        <source>Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des Systems, sonst Deutsch).</source>
        <translation>Programın ve çalışma kâğıtlarının dili: %1 (varsayılan: sistemin dili, yoksa Almanca).</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Beklenmeyen argüman: %1</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“. Bekannt sind: %2.</source>
        <translation>Bilinmeyen dil “%1”. Bilinenler: %2.</translation>
    </message>
    <message>
        <source>Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).</source>
        <translation>Bilinmeyen formül “%1”. Bilinenler: %2 (- ve ^2, ^3 ile yazılmış olarak da).</translation>
    </message>
</context>
<context>
    <name>DescribeView</name>
    <message>
        <source>Bild beschreiben</source>
        <translation>Resmi betimle</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser liest die ganze Beschreibung %1 vor</source>
        <translation>Ekran okuyucu, %1 tüm betimlemesini sesli okur</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Yeterli zamanlayıcı yok</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Bild speichern</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 Pixel)</source>
        <translation>%1× (%2 × %3 piksel)</translation>
    </message>
    <message>
        <source>Breite in Pixeln</source>
        <translation>Piksel cinsinden genişlik</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> piksel</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>%1 ile %2 piksel arası</translation>
    </message>
    <message>
        <source>Transparenter Hintergrund</source>
        <translation>Saydam arka plan</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>İleri …</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Boyut:</translation>
    </message>
    <message>
        <source>&amp;Breite:</source>
        <translation>&amp;Genişlik:</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Der Dateiname „%1“ ist nicht erlaubt: zu lang oder mit Zeichen, die ein Dateiname nicht enthalten darf.</source>
        <translation>“%1” dosya adına izin verilmiyor: Ad çok uzun ya da bir dosya adında bulunamayacak karakterler içeriyor.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner.</source>
        <translation>“%1” bir klasör değil, bir dosya.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>“%1” klasörü yok.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” bir klasör.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Depolama birimi yazmaya karşı korumalı.</translation>
    </message>
    <message>
        <source>Sie dürfen im Ordner „%1“ keine Dateien anlegen.</source>
        <translation>“%1” klasöründe dosya oluşturma izni yok.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt.</source>
        <translation>“%1” dosyası yazmaya karşı korumalı.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Depolama biriminde boş yer kalmadı.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>Dosya yazılamadı.</translation>
    </message>
</context>
<context>
    <name>FloatingPoint</name>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Kayan noktalı sıfıra bölme</translation>
    </message>
</context>
<context>
    <name>FormulaMenu</name>
    <message>
        <source>Weitere Formeln</source>
        <translation>Diğer formüller</translation>
    </message>
    <message>
        <source>Öffnet ein Fenster mit %1 = %2</source>
        <translation>%1 = %2 özdeşliğini gösteren bir pencere açar</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Summe</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>die Summe %1</source>
        <translation>%1 toplamı</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Küp %1</translation>
    </message>
    <message>
        <source>1.Quader %1</source>
        <translation>1.Prizma %1</translation>
    </message>
    <message>
        <source>2.Quader %1</source>
        <translation>2.Prizma %1</translation>
    </message>
    <message>
        <source>3.Quader %1</source>
        <translation>3.Prizma %1</translation>
    </message>
    <message>
        <source>Quader %1</source>
        <translation>Prizma %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a und b größer als 0 sein.</source>
        <translation>Resim için a ve b sıfırdan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Für das Bild muss a größer als b und b größer als 0 sein.</source>
        <translation>Resim için a, b’den büyük ve b sıfırdan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Quadrat %1</source>
        <translation>Kare %1</translation>
    </message>
    <message>
        <source>1.Rechteck %1</source>
        <translation>1.Dikdörtgen %1</translation>
    </message>
    <message>
        <source>2.Rechteck %1</source>
        <translation>2.Dikdörtgen %1</translation>
    </message>
    <message>
        <source>1.Streifen %1</source>
        <translation>1.Şerit %1</translation>
    </message>
    <message>
        <source>2.Streifen %1</source>
        <translation>2.Şerit %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Kalan %1</translation>
    </message>
    <message>
        <source>Fläche %1</source>
        <translation>Alan %1</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Köşe %1</translation>
    </message>
    <message>
        <source>Rechteck %1</source>
        <translation>Dikdörtgen %1</translation>
    </message>
    <message>
        <source>Streifen %1</source>
        <translation>Şerit %1</translation>
    </message>
    <message>
        <source>Für das Bild müssen a, b, c und d größer als 0 sein.</source>
        <translation>Resim için a, b, c ve d sıfırdan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Für das Bild müssen x und p größer als 0 sein.</source>
        <translation>Resim için x ve p sıfırdan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>1.Hälfte %1</source>
        <translation>1.Yarı %1</translation>
    </message>
    <message>
        <source>2.Hälfte %1</source>
        <translation>2.Yarı %1</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Küp</translation>
    </message>
    <message>
        <source>Würfel mit der Kantenlänge %1 (%2), gedreht um die x-Achse um %3°, um die y-Achse um %4°, um die z-Achse um %5°. Gezeigt: %6, %7.</source>
        <translation>Kenar uzunluğu %1 (%2) olan küp; x ekseni etrafında %3°, y ekseni etrafında %4°, z ekseni etrafında %5° döndürülmüş. Gösterilen: %6, %7.</translation>
    </message>
    <message>
        <source>den Würfel</source>
        <translation>küpü</translation>
    </message>
    <message>
        <source>des Würfels</source>
        <translation>küpün</translation>
    </message>
    <message>
        <source>Mit &amp;Würfelbild</source>
        <translation>&amp;Küp resmiyle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Quadrat mit der Seitenlänge %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Kenar uzunluğu %1 (%2) olan kare. Gösterilen: %3, %4.</translation>
    </message>
    <message>
        <source>das Quadrat</source>
        <translation>kareyi</translation>
    </message>
    <message>
        <source>des Quadrats</source>
        <translation>karenin</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Quadrats</source>
        <translation>&amp;Kare resmiyle</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Rechteck mit den Seitenlängen %1 (%2). Gezeigt: %3, %4.</source>
        <translation>Kenar uzunlukları %1 (%2) olan dikdörtgen. Gösterilen: %3, %4.</translation>
    </message>
    <message>
        <source>das Rechteck</source>
        <translation>dikdörtgeni</translation>
    </message>
    <message>
        <source>des Rechtecks</source>
        <translation>dikdörtgenin</translation>
    </message>
    <message>
        <source>Mit &amp;Bild des Rechtecks</source>
        <translation>&amp;Dikdörtgen resmiyle</translation>
    </message>
</context>
<context>
    <name>KeyTurning</name>
    <message>
        <source>Ansicht</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Başlangıç görünümü</translation>
    </message>
    <message>
        <source>Der Würfel wie beim Programmstart</source>
        <translation>Küp, program başladığındaki gibi</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Önden</translation>
    </message>
    <message>
        <source>Von oben</source>
        <translation>Üstten</translation>
    </message>
    <message>
        <source>Von rechts</source>
        <translation>Sağdan</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>hervorgehoben</source>
        <translation>vurgulanmış</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>aranan</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Summe gesucht</source>
        <translation>Aranan: toplam</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Toplam %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 ve %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 ve %4</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Pencereyi kapat</translation>
    </message>
</context>
<context>
    <name>MathKeys</name>
    <message>
        <source>hoch 2</source>
        <translation>üzeri 2</translation>
    </message>
    <message>
        <source>hoch 3</source>
        <translation>üzeri 3</translation>
    </message>
    <message>
        <source>Klammer auf</source>
        <translation>parantez aç</translation>
    </message>
    <message>
        <source>Klammer zu</source>
        <translation>parantez kapat</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>eksi</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>artı</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>Zeichen löschen</source>
        <translation>Karakteri sil</translation>
    </message>
    <message>
        <source>Tasten für Terme</source>
        <translation>İfade yazma tuşları</translation>
    </message>
</context>
<context>
    <name>PictureBuild</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Adım adım kurmayı göster</translation>
    </message>
    <message>
        <source>Baut %1 Summand für Summand auf; Leertaste: nächster Summand, Esc: fertig</source>
        <translation>%1 terim terim kurar; Boşluk tuşu: sonraki terim, Esc: bitir</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Gezeichnet mit Tessaron</source>
        <translation>Tessaron ile çizildi</translation>
    </message>
    <message>
        <source>Meldung des Systems: %1</source>
        <translation>Sistem mesajı: %1</translation>
    </message>
</context>
<context>
    <name>PictureOut</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Resmi kaydet …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>Resim kaydedilmedi.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorbild (*.svg)</source>
        <translation>SVG vektör resmi (*.svg)</translation>
    </message>
    <message>
        <source>Das Bild wird gespeichert …</source>
        <translation>Resim kaydediliyor …</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Übungsnachweis</source>
        <translation>Alıştırma kaydı</translation>
    </message>
    <message>
        <source>Übungsnachweis als PDF speichern</source>
        <translation>Alıştırma kaydını PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gespeichert.</source>
        <translation>Alıştırma kaydı kaydedilmedi.</translation>
    </message>
    <message>
        <source>Übungsnachweis drucken</source>
        <translation>Alıştırma kaydını yazdır</translation>
    </message>
    <message>
        <source>Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Alıştırma kaydı yazdırılmadı: Yazıcı işi kabul etmiyor.</translation>
    </message>
    <message>
        <source>Üben …</source>
        <translation>Alıştırma yap …</translation>
    </message>
    <message>
        <source>Aufgaben zum Selbstrechnen: das Programm prüft die Antwort</source>
        <translation>Kendin çözeceğin sorular: Program cevabını kontrol eder</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Alıştırma yap</translation>
    </message>
    <message>
        <source>&amp;Neue Serie</source>
        <translation>&amp;Yeni seri</translation>
    </message>
    <message>
        <source>Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben</source>
        <translation>Seçilen seviye ve soru sayısıyla yeni bir seri başlatır</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Seviye:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Tür:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform</source>
        <translation>Soruların ne sorduğu: tablonun değerleri, çarpımı açılacak ya da çarpanlarına ayrılacak ifadeler, zihinden hesaplanacak sayılar ya da tepe noktası biçimi</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>S&amp;oru sayısı:</translation>
    </message>
    <message>
        <source>An&amp;twort:</source>
        <translation>&amp;Cevap:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Kontrol et</translation>
    </message>
    <message>
        <source>Im &amp;Bild zeigen</source>
        <translation>&amp;Resimde göster</translation>
    </message>
    <message>
        <source>Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen</source>
        <translation>Formülün resmini, parçalarının üzerinde sorudaki terimlerle gösterir</translation>
    </message>
    <message>
        <source>Nicht fa&amp;ktorisierbar</source>
        <translation>Ç&amp;arpanlarına ayrılamaz</translation>
    </message>
    <message>
        <source>Der Term lässt sich mit keiner binomischen Formel faktorisieren</source>
        <translation>İfade hiçbir özdeşlikle çarpanlarına ayrılamaz</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>İl&amp;eri</translation>
    </message>
    <message>
        <source>Übungsna&amp;chweis</source>
        <translation>Alıştırma kay&amp;dı</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken oder als PDF</source>
        <translation>Her soru cevapları, ipuçları ve sonucuyla; yazdırmak için ya da PDF olarak</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Yazdır …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>PDF olarak kaydet …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Formül:</translation>
    </message>
    <message>
        <source>Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster</source>
        <translation>“Yeni seri” ile başka bir formülü kendi penceresinde çalışabilirsin</translation>
    </message>
    <message>
        <source>Lücke %1</source>
        <translation>Boşluk %1</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Die Serie ist beendet.</source>
        <translation>Seri bitti.</translation>
    </message>
    <message>
        <source>Weiter mit der Eingabetaste.</source>
        <translation>Devam etmek için Enter tuşuna bas.</translation>
    </message>
</context>
<context>
    <name>PracticeRecord</name>
    <message>
        <source>nicht gewertet: %1</source>
        <translation>değerlendirilmedi: %1</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>falsch, Lösung gezeigt</source>
        <translation>yanlış, çözüm gösterildi</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>ilk denemede doğru</translation>
    </message>
    <message>
        <source>beim zweiten Versuch richtig</source>
        <translation>ikinci denemede doğru</translation>
    </message>
    <message>
        <source>beim dritten Versuch richtig</source>
        <translation>üçüncü denemede doğru</translation>
    </message>
    <message numerus="yes">
        <source>richtig nach %n Versuchen</source>
        <translation>
            <numerusform>%n denemede doğru</numerusform>
        </translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>çözüm gösterildi</translation>
    </message>
    <message>
        <source>nicht beantwortet</source>
        <translation>cevaplanmadı</translation>
    </message>
</context>
<context>
    <name>PracticeRecordPage</name>
    <message numerus="yes">
        <source>Ergebnis: %1 (%n Tipp(s))</source>
        <translation>
            <numerusform>Sonuç: %1 (%n ipucu)</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ – %2</source>
        <translation>“%1” – %2</translation>
    </message>
    <message>
        <source>Übungsnachweis</source>
        <translation>Alıştırma kaydı</translation>
    </message>
    <message>
        <source>Tessaron – %1 · %2 · Stufe: %3 · %4</source>
        <translation>Tessaron – %1 · %2 · Seviye: %3 · %4</translation>
    </message>
</context>
<context>
    <name>PracticeSeries</name>
    <message>
        <source>%1 ist der Wert von %2. %3</source>
        <extracomment>%1 the pupil&apos;s wrong value, %2 the wrong expansion it is the value of, %3 what the error is</extracomment>
        <translation>%1, %2 ifadesinin değeridir. %3</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3</source>
        <translation>%1, %2 ve %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4</source>
        <translation>%1, %2, %3 ve %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2: %3. Wie groß ist %4?</source>
        <extracomment>%3 the task&apos;s numbers (&quot;a = 2 und b = 5&quot;), %4 the value asked for (&quot;3a²b&quot;, &quot;die Summe a³ + 3a²b + 3ab² + b³&quot;)</extracomment>
        <translation>Soru %1 / %2: %3. %4 kaçtır?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A task in the record: its numbers, the value asked for</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Lütfen bir sayı yaz.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte nur Ziffern und ein Komma eingeben, zum Beispiel 12,5; große Zahlen mit Punkten oder Leerzeichen zwischen je drei Ziffern, zum Beispiel 12.345,5 oder 12 345,5.</source>
        <translation>“%1” bir sayı değil. Lütfen yalnızca rakam ve bir virgül yaz, örneğin 12,5; büyük sayılarda her üç basamak arasına nokta ya da boşluk koy, örneğin 12.345,5 ya da 12 345,5.</translation>
    </message>
    <message>
        <source>Richtig! %1 = %2</source>
        <translation>Doğru! %1 = %2</translation>
    </message>
    <message>
        <source>(„%1“ gelesen als %2 und als %3.)</source>
        <translation>(“%1”, %2 ve %3 olarak okundu.)</translation>
    </message>
    <message>
        <source>Falsch. %1Tipp: %2 = %3</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the value asked for, %3 its term with the numbers</extracomment>
        <translation>Yanlış. %1İpucu: %2 = %3</translation>
    </message>
    <message>
        <source>Falsch. %1Richtig ist %2, denn %3 = %4.</source>
        <extracomment>%1 what the error is, with a space after it, or nothing; %2 the right value, %3 the value asked for, %4 how it comes about</extracomment>
        <translation>Yanlış. %1Doğrusu %2, çünkü %3 = %4.</translation>
    </message>
    <message numerus="yes">
        <source>Geschafft: %n Aufgaben. Beim ersten Versuch richtig: %1. Beim zweiten Versuch richtig: %2.</source>
        <translation>
            <numerusform>Tamamlandı: %n soru. İlk denemede doğru: %1. İkinci denemede doğru: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n-mal)</source>
        <extracomment>A value that went wrong in several tasks, and how often</extracomment>
        <translation>
            <numerusform>%1 (%n kez)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Fehler!</source>
        <translation>Hiç hata yok!</translation>
    </message>
    <message>
        <source>Noch einmal üben: %1.</source>
        <extracomment>%1 the values that went wrong, as a list</extracomment>
        <translation>Tekrar alıştırma yap: %1.</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Präsentation</source>
        <translation>Sunum</translation>
    </message>
    <message>
        <source>Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert</source>
        <translation>Pencere tüm ekranı kaplar, her şey büyütülür</translation>
    </message>
    <message>
        <source>Präsentation beenden</source>
        <translation>Sunumu bitir</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Dateiart:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SaveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ScreenReaderAids</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Değer tablosu</translation>
    </message>
    <message>
        <source>%1 markiert</source>
        <translation>%1 işaretli</translation>
    </message>
    <message>
        <source>%1 nicht markiert</source>
        <translation>%1 işaretli değil</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Wert erhöhen</source>
        <translation>Değeri artır</translation>
    </message>
    <message>
        <source>Wert verringern</source>
        <translation>Değeri azalt</translation>
    </message>
</context>
<context>
    <name>TakeApart</name>
    <message>
        <source>Auseinanderziehen</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>Zusammenschieben</source>
        <translation>Birleştir</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Sayı değerleri</translation>
    </message>
    <message>
        <source>Ausmultiplizieren</source>
        <translation>Çarpımı açma</translation>
    </message>
    <message>
        <source>Faktorisieren</source>
        <translation>Çarpanlarına ayırma</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Boşlukları doldurma</translation>
    </message>
    <message>
        <source>Kopfrechnen</source>
        <translation>Zihinden işlem</translation>
    </message>
    <message>
        <source>Quadratische Ergänzung</source>
        <translation>Tam kareye tamamlama</translation>
    </message>
    <message>
        <source>Einfache Terme wie (x + 3)²</source>
        <translation>(x + 3)² gibi basit ifadeler</translation>
    </message>
    <message>
        <source>Mit Vorzahlen wie (2x − 3y)²</source>
        <translation>(2x − 3y)² gibi katsayılı ifadeler</translation>
    </message>
    <message>
        <source>Mit Dezimalzahlen und Brüchen</source>
        <translation>Ondalık sayılar ve kesirlerle</translation>
    </message>
    <message>
        <source>Gemischt, mit Faktor vor der Klammer</source>
        <translation>Karışık, parantezin önünde çarpanla</translation>
    </message>
    <message>
        <source>Eine Lücke wie (x + 3)² = x² + □ + 9</source>
        <translation>(x + 3)² = x² + □ + 9 gibi bir boşluk</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Vorzahlen</source>
        <translation>Katsayılarla iki boşluk</translation>
    </message>
    <message>
        <source>Zwei Lücken mit Dezimalzahlen und Brüchen</source>
        <translation>Ondalık sayılar ve kesirlerle iki boşluk</translation>
    </message>
    <message>
        <source>Drei Lücken, auch hoch 3</source>
        <translation>Üç boşluk, üçüncü kuvvetler de var</translation>
    </message>
    <message>
        <source>Nahe bei Zehnern wie 49²</source>
        <translation>49² gibi onluklara yakın sayılar</translation>
    </message>
    <message>
        <source>Zehner und bis zu drei wie 21 · 19</source>
        <translation>21 · 19 gibi, onluktan en çok 3 farklı sayılar</translation>
    </message>
    <message>
        <source>Nahe bei 100 und 1000 wie 103²</source>
        <translation>103² gibi 100’e ve 1000’e yakın sayılar</translation>
    </message>
    <message>
        <source>Dezimalzahlen und hoch 3 wie 2,9²</source>
        <translation>2,9² gibi ondalık sayılar ve üçüncü kuvvetler</translation>
    </message>
    <message>
        <source>Gerade Zahl vor x wie x² + 6x + 2</source>
        <translation>x² + 6x + 2 gibi, x’in katsayısı çift</translation>
    </message>
    <message>
        <source>Ungerade Zahl vor x wie x² − 5x + 3</source>
        <translation>x² − 5x + 3 gibi, x’in katsayısı tek</translation>
    </message>
    <message>
        <source>Dezimalzahlen wie x² + 0,5x − 0,2</source>
        <translation>x² + 0,5x − 0,2 gibi ondalık sayılar</translation>
    </message>
    <message>
        <source>Mit Faktor vor x² wie 0,5x² + 2x − 2</source>
        <translation>0,5x² + 2x − 2 gibi, x²’nin önünde çarpan var</translation>
    </message>
</context>
<context>
    <name>TermLabels</name>
    <message>
        <source>Beschriftung mit Termen …</source>
        <translation>İfadelerle etiketle …</translation>
    </message>
    <message>
        <source>Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y</source>
        <translation>Parçaları, a ve b gibi terimler yerine yazılan ifadelerle etiketler, örneğin a = 2x ve b = 3y</translation>
    </message>
    <message>
        <source>Beschriftung mit Termen</source>
        <translation>İfadelerle etiketleme</translation>
    </message>
    <message>
        <source>Terme für die Summanden (leer: der Buchstabe bleibt):</source>
        <translation>Terimler için ifadeler (boş bırakılırsa harf kalır):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Wieder mit Buchstaben</source>
        <translation>&amp;Harflere dön</translation>
    </message>
</context>
<context>
    <name>UnitSquares</name>
    <message>
        <source>Einheitsquadrate</source>
        <translation>Birim kareler</translation>
    </message>
    <message>
        <source>Teilt die Flächen in Einheitsquadrate zum Zählen</source>
        <translation>Alanları saymak için birim karelere böler</translation>
    </message>
    <message>
        <source>Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind</source>
        <translation>Yalnızca %1, 1 ile %2 arasında tam sayılar olduğunda mümkün</translation>
    </message>
</context>
<context>
    <name>VertexForm</name>
    <message>
        <source>S(%1 | %2)</source>
        <translation>T(%1 | %2)</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <source>null</source>
        <translation>sıfır</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>üç</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>dört</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>beş</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>altı</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>yedi</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>sekiz</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>dokuz</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>on</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>on bir</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>on iki</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Kein Bild: %1 (%2)</source>
        <translation>Resim yok: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein %1: %2 und %3 müssen größer als 0 sein (%4).</source>
        <translation>%1 yok: %2 ve %3 sıfırdan büyük olmalıdır (%4).</translation>
    </message>
    <message>
        <source>keiner der %1 Teile</source>
        <translation>%1 parçanın hiçbiri</translation>
    </message>
    <message>
        <source>mit Beschriftung</source>
        <translation>etiketli</translation>
    </message>
    <message>
        <source>ohne Beschriftung</source>
        <translation>etiketsiz</translation>
    </message>
    <message>
        <source>Die Teile sind auseinandergezogen.</source>
        <translation>Parçalar ayrılmış.</translation>
    </message>
    <message>
        <source>Die Flächen sind in Einheitsquadrate geteilt.</source>
        <translation>Alanlar birim karelere bölünmüş.</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu.</source>
        <translation>Kurma: %1 ekleniyor.</translation>
    </message>
    <message>
        <source>Herausgezogen: die Teile von %1.</source>
        <translation>Dışarı çekildi: %1 parçaları.</translation>
    </message>
    <message>
        <source>%1-Achse %2°</source>
        <translation>%1 ekseni %2°</translation>
    </message>
    <message>
        <source>auseinandergezogen, Schritt %1 von %2</source>
        <translation>ayrılmış, adım %1 / %2</translation>
    </message>
    <message>
        <source>zusammengeschoben</source>
        <translation>birleştirilmiş</translation>
    </message>
    <message>
        <source>Aufbau fertig</source>
        <translation>Kurma tamamlandı</translation>
    </message>
    <message>
        <source>Aufbau: %1 kommt hinzu</source>
        <translation>Kurma: %1 ekleniyor</translation>
    </message>
    <message>
        <source>Einheitsquadrate an</source>
        <translation>Birim kareler açık</translation>
    </message>
    <message>
        <source>Einheitsquadrate aus</source>
        <translation>Birim kareler kapalı</translation>
    </message>
    <message>
        <source>Beschriftung an</source>
        <translation>Etiketler açık</translation>
    </message>
    <message>
        <source>Beschriftung aus</source>
        <translation>Etiketler kapalı</translation>
    </message>
</context>
<context>
    <name>WebAccessibleLayer</name>
    <message>
        <source>Tessaron für Bildschirmleser</source>
        <translation>Ekran okuyucular için Tessaron</translation>
    </message>
    <message>
        <source>Zu den Bedienelementen für Bildschirmleser</source>
        <translation>Ekran okuyucular için denetimlere</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Resme dön</translation>
    </message>
    <message>
        <source>Menü der Ansicht</source>
        <translation>Görünümün menüsü</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terim</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Değişti: %1</translation>
    </message>
</context>
<context>
    <name>WebWindowBar</name>
    <message>
        <source>Offene Fenster</source>
        <translation>Açık pencereler</translation>
    </message>
    <message>
        <source>Nächstes Fenster: Strg+F6</source>
        <translation>Sonraki pencere: Ctrl+F6</translation>
    </message>
</context>
<context>
    <name>WindowBuilder</name>
    <message>
        <source>Zahlenwerte</source>
        <translation>Sayı değerleri</translation>
    </message>
    <message>
        <source>Drehung um x-Achse in °</source>
        <translation>x ekseninde dönme (°)</translation>
    </message>
    <message>
        <source>Drehung um y-Achse in °</source>
        <translation>y ekseninde dönme (°)</translation>
    </message>
    <message>
        <source>Drehung um z-Achse in °</source>
        <translation>z ekseninde dönme (°)</translation>
    </message>
    <message>
        <source>x-Drehwinkel</source>
        <translation>x dönme açısı</translation>
    </message>
    <message>
        <source>y-Drehwinkel</source>
        <translation>y dönme açısı</translation>
    </message>
    <message>
        <source>z-Drehwinkel</source>
        <translation>z dönme açısı</translation>
    </message>
    <message>
        <source>Darstellung von ...</source>
        <translation>Gösterim ...</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simülasyon</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Beschriftung</source>
        <translation>Etiketler</translation>
    </message>
</context>
<context>
    <name>WorksheetOut</name>
    <message>
        <source>Tessaron – Arbeitsblatt</source>
        <translation>Tessaron – Çalışma kâğıdı</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Çalışma kâğıdını yazdır …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern …</source>
        <translation>Çalışma kâğıdını PDF olarak kaydet …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF herunterladen</source>
        <translation>Çalışma kâğıdını PDF olarak indir</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Çalışma kâğıdını yazdır</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>Çalışma kâğıdı yazdırılmadı.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Çalışma kâğıdı yazdırılmadı: Yazıcı işi kabul etmiyor.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Çalışma kâğıdını PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.</source>
        <translation>Çalışma kâğıdı kaydedilmedi.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Çalışma kâğıdı</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>nicht faktorisierbar</source>
        <translation>çarpanlarına ayrılamaz</translation>
    </message>
    <message>
        <source>Scheitelpunkt S:</source>
        <translation>Tepe noktası T:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Adı Soyadı:</translation>
    </message>
    <message>
        <source>Erstellt mit Tessaron am %1</source>
        <translation>%1 tarihinde Tessaron ile oluşturuldu</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Çözümler</translation>
    </message>
</context>
<context>
    <name>WorksheetSet</name>
    <message>
        <source>Serie %1-%2</source>
        <translation>Seri %1-%2</translation>
    </message>
    <message>
        <source>Faktorisiere mit einer binomischen Formel, oder kreuze „nicht faktorisierbar“ an.</source>
        <translation>Bir özdeşlik kullanarak çarpanlarına ayır ya da “çarpanlarına ayrılamaz” kutusunu işaretle.</translation>
    </message>
    <message>
        <source>Rechne im Kopf mit einer binomischen Formel.</source>
        <translation>Bir özdeşlik kullanarak zihinden hesapla.</translation>
    </message>
    <message>
        <source>Schreibe in Scheitelpunktform und gib den Scheitelpunkt an.</source>
        <translation>Tepe noktası biçiminde yaz ve tepe noktasını belirt.</translation>
    </message>
    <message>
        <source>Fülle die Lücken so, dass die Gleichung stimmt.</source>
        <translation>Boşlukları, eşitlik doğru olacak şekilde doldur.</translation>
    </message>
    <message>
        <source>Multipliziere aus.</source>
        <translation>Çarpımı aç.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – %1 serisinin çalışma kâğıtları</translation>
    </message>
</context>
<context>
    <name>WorksheetSetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Çalışma kâğıtları</translation>
    </message>
    <message>
        <source>&amp;Formel:</source>
        <translation>&amp;Formül:</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Blätter:</source>
        <translation>&amp;Kâğıt sayısı:</translation>
    </message>
    <message>
        <source>1 bis %1, jedes Blatt mit eigenen Zahlen a und b</source>
        <translation>1 ile %1 arası, her kâğıt kendi a ve b sayılarıyla</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Seviye:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Tür:</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung</source>
        <translation>Kâğıtlarda ne sorulacağı: tablonun değerleri ya da her kâğıtta çarpımı açma, çarpanlarına ayırma, zihinden işlem veya tam kareye tamamlama için on soru</translation>
    </message>
    <message>
        <source>S&amp;erie:</source>
        <translation>Se&amp;ri:</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.</source>
        <translation>Yeni bir seri için boş bırak. Bir serinin numarası (%1 ile %2 arası) tam olarak aynı kâğıtları yeniden oluşturur; ilk rakamı seviyeyi gösterir.</translation>
    </message>
    <message>
        <source>Lücken:</source>
        <translation>Boşluklar:</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt</source>
        <translation>Çö&amp;züm kâğıdıyla</translation>
    </message>
    <message>
        <source>Schwar&amp;zweiß</source>
        <translation>Siyah &amp;beyaz</translation>
    </message>
    <message>
        <source>Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß alle Teile unterscheidet</source>
        <translation>Her terim kendi çizgilerini alır; böylece siyah beyaz bir fotokopide bütün parçalar ayırt edilebilir</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>&amp;PDF olarak kaydet …</translation>
    </message>
    <message>
        <source>Als &amp;PDF herunterladen</source>
        <translation>&amp;PDF olarak indir</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Yazdır …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Lücke für %1</source>
        <translation>%1 için boşluk</translation>
    </message>
    <message>
        <source>Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die Stufe. Für eine neue Serie das Feld „Serie“ leeren.</source>
        <translation>Bir serinin numarası %1 ile %2 arasındadır; ilk rakamı seviyeyi gösterir. Yeni bir seri için “Seri” alanını boşalt.</translation>
    </message>
</context>
<context>
    <name>WorksheetSetOut</name>
    <message>
        <source>Arbeitsblätter als PDF speichern</source>
        <translation>Çalışma kâğıtlarını PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Arbeitsblätter drucken</source>
        <translation>Çalışma kâğıtlarını yazdır</translation>
    </message>
    <message>
        <source>Arbeitsblätter …</source>
        <translation>Çalışma kâğıtları …</translation>
    </message>
    <message>
        <source>Arbeitsblätter mit Lücken zum Ausfüllen, jedes mit eigenen Zahlen, dazu die Lösungen</source>
        <translation>Doldurulacak boşlukları olan çalışma kâğıtları, her biri kendi sayılarıyla; ayrıca çözümleri</translation>
    </message>
    <message>
        <source>Arbeitsblätter Serie %1</source>
        <translation>Çalışma kâğıtları, seri %1</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gespeichert.</source>
        <translation>Çalışma kâğıtları kaydedilmedi.</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt.</source>
        <translation>Çalışma kâğıtları yazdırılmadı.</translation>
    </message>
    <message>
        <source>Tessaron – Arbeitsblätter der Serie %1</source>
        <translation>Tessaron – %1 serisinin çalışma kâğıtları</translation>
    </message>
    <message>
        <source>Die Arbeitsblätter wurden nicht gedruckt: Der Drucker nimmt keinen Auftrag an.</source>
        <translation>Çalışma kâğıtları yazdırılmadı: Yazıcı işi kabul etmiyor.</translation>
    </message>
</context>
</TS>
