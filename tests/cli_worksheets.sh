#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# cli_worksheets.sh <tessaron>
# Worksheets from the command line, without a display: written and exit 0;
# a wrong option or value: the usage, exit 2, no file; a file that cannot be
# written: a German message, exit 1, nothing left behind.
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 LC_ALL=
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$program" --worksheets "Klasse 7b.pdf" --variants 3 --set 2345 >out.txt 2>err.txt
code=$?
[ $code -eq 0 ] || fail "written: exit $code, $(cat err.txt)"
grep -q "Serie 2345: 3 Arbeitsblätter und die Lösungen" out.txt || fail "written: says $(cat out.txt)"
[ "$(pdfinfo "Klasse 7b.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')" = 4 ] || fail "written: not 3 sheets and 1 page of solutions"
pdftotext "Klasse 7b.pdf" - | grep -q "Serie 2345-3" || fail "written: no third sheet"

"$program" --worksheets ohne.pdf --variants 2 --level 3 --no-solutions --no-picture --black-and-white >out.txt 2>err.txt
[ $? -eq 0 ] || fail "a new set: $(cat err.txt)"
grep -q "^Serie 3[0-9][0-9][0-9]: 2 Arbeitsblätter in" out.txt || fail "a new set of level 3: says $(cat out.txt)"
[ "$(pdfinfo ohne.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 2 ] || fail "no solutions: not 2 pages"

# A set of another formula, made again from its number.
"$program" --worksheets differenz.pdf --formula "(a-b)^2" --variants 2 --set 1234 >out.txt 2>err.txt
[ $? -eq 0 ] || fail "(a-b)^2: $(cat err.txt)"
grep -q "^Serie 1234 zu (a−b)²: 2 Arbeitsblätter" out.txt || fail "(a-b)^2: says $(cat out.txt)"
pdftotext differenz.pdf - | grep -q "(a−b)²" || fail "(a-b)^2: the sheets do not name the formula"
"$program" --worksheets nochmal.pdf --formula " ( a - b ) ² " --variants 2 --set 1234 >/dev/null 2>&1
[ "$(pdftotext differenz.pdf - | grep -v "^Erstellt\|[0-9][0-9]\.[0-9][0-9]\.[0-9]")" = "$(pdftotext nochmal.pdf - | grep -v "^Erstellt\|[0-9][0-9]\.[0-9][0-9]\.[0-9]")" ] \
    || fail "(a-b)^2: set 1234 made twice differs"
rm -f differenz.pdf nochmal.pdf

# Formulas of three and four summands: each sheet gives every summand a
# number, and so does each sheet's line of the solutions.
"$program" --worksheets vier.pdf --formula "(a+b)(c+d)" --variants 2 --set 1234 >out.txt 2>err.txt
[ $? -eq 0 ] || fail "(a+b)(c+d): $(cat err.txt)"
[ "$(pdftotext vier.pdf - | grep -c "^d *= *[0-9]")" = 2 ] || fail "(a+b)(c+d): not a d on each sheet"
pdftotext -layout vier.pdf - >vier.txt
grep -q "Serie 1234-2: *a *= *[0-9]*, *b *= *[0-9]*, *c *= *[0-9]*, *d *= *[0-9]*$" vier.txt \
    || fail "(a+b)(c+d): the solutions do not give a, b, c and d"
"$program" --worksheets drei.pdf --formula "(a+b+c)^3" --variants 1 --set 4711 --no-picture >out.txt 2>err.txt
[ $? -eq 0 ] || fail "(a+b+c)^3: $(cat err.txt)"
pdftotext -layout drei.pdf - | grep -q "Serie 4711-1: *a = .*, *b = .*, *c = " || fail "(a+b+c)^3: no a, b and c in the solutions"
rm -f vier.pdf vier.txt drei.pdf

# Sheets of algebra, ten tasks each, the solutions with the working; the
# set's number makes them again.
"$program" --worksheets terme.pdf --tasks expand --variants 2 --set 2345 >out.txt 2>err.txt
[ $? -eq 0 ] || fail "expand: $(cat err.txt)"
grep -q "^Serie 2345, Ausmultiplizieren: 2 Arbeitsblätter und die Lösungen" out.txt || fail "expand: says $(cat out.txt)"
[ "$(pdfinfo terme.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 3 ] || fail "expand: not 2 sheets and 1 page of solutions"
pdftotext terme.pdf - >terme.txt
grep -q "Multipliziere aus." terme.txt || fail "expand: no instruction"
[ "$(grep -c "^10) " terme.txt)" -ge 2 ] || fail "expand: not ten tasks a sheet"
grep -q "Serie 2345-2" terme.txt || fail "expand: no second sheet"
"$program" --worksheets nochmal.pdf --tasks expand --variants 2 --set 2345 >/dev/null 2>&1
[ "$(grep -v "^Erstellt" terme.txt)" = "$(pdftotext nochmal.pdf - | grep -v "^Erstellt")" ] || fail "expand: set 2345 made twice differs"
"$program" --worksheets scheitel.pdf --formula "x^2+px" --tasks complete-square --set 1001 >out.txt 2>err.txt
[ $? -eq 0 ] || fail "complete-square: $(cat err.txt)"
pdftotext scheitel.pdf - | grep -q "Scheitelpunkt S(" || fail "complete-square: no vertex in the solutions"
"$program" --worksheets faktor.pdf --tasks factor --set 1001 >/dev/null 2>&1
pdftotext faktor.pdf - | grep -q "nicht faktorisierbar" || fail "factor: no box to tick"
rm -f terme.pdf terme.txt nochmal.pdf scheitel.pdf faktor.pdf

wrong() {
    expected=$1
    shift
    "$program" "$@" >out.txt 2>err.txt
    code=$?
    [ $code -eq 2 ] || fail "$*: exit $code instead of 2"
    grep -q -- "$expected" err.txt || fail "$*: no \"$expected\" in $(cat err.txt)"
    grep -q -- "--worksheets <Datei>" err.txt || fail "$*: no usage"
    [ ! -s out.txt ] || fail "$*: wrote to the output"
    [ ! -e x.pdf ] || fail "$*: left x.pdf"
}
wrong "--variants braucht eine Zahl von 1 bis 40" --worksheets x.pdf --variants 41
wrong "--variants braucht eine Zahl von 1 bis 40" --worksheets x.pdf --variants drei
wrong "--level braucht eine Stufe von 1 bis 4" --worksheets x.pdf --level 0
wrong "--set braucht die Nummer einer Serie" --worksheets x.pdf --set 999
wrong "Die Serie 4711 hat die Stufe 4, nicht 2" --worksheets x.pdf --set 4711 --level 2
wrong "nur mit --worksheets" --variants 3
wrong "braucht den Namen einer PDF-Datei" --worksheets ""
wrong "Unbekannte Formel „(a-b)^4“. Bekannt sind: (a+b)³, (a+b)², (a−b)², (a+b)(a−b), (a−b)³, (a+b)(c+d), x² + px, (a+b+c)³" --worksheets x.pdf --formula "(a-b)^4"
wrong "Unbekannte Formel" --formula "a+b"
wrong "--tasks braucht eine Art: values, expand, factor, gaps, mental oder complete-square, nicht „holes“" --worksheets x.pdf --tasks holes
wrong "Für (a+b)(c+d) gibt es keine Aufgaben „factor“" --worksheets x.pdf --formula "(a+b)(c+d)" --tasks factor

"$program" --worksheets "kein Ordner/x.pdf" >out.txt 2>err.txt
code=$?
[ $code -eq 1 ] || fail "unwritable: exit $code instead of 1"
grep -q "Die Arbeitsblätter wurden nicht gespeichert" err.txt || fail "unwritable: says $(cat err.txt)"
grep -q "Den Ordner" err.txt || fail "unwritable: no reason in $(cat err.txt)"
[ -z "$(ls -A | grep -v -e '^out.txt$' -e '^err.txt$' -e '^Klasse 7b.pdf$' -e '^ohne.pdf$')" ] || fail "unwritable: left $(ls -A)"

# Sheets in the language asked for, and what is said of them.
"$program" --language en --worksheets english.pdf --tasks factor --set 2345 >out.txt 2>err.txt || fail "English sheets: exit $?"
grep -q "Set 2345, Factoring: 1 worksheets and their solutions written to english.pdf." out.txt || fail "English sheets: says $(cat out.txt)"
if command -v pdftotext >/dev/null; then
    pdftotext english.pdf - | grep -q "cannot be factored" || fail "English sheets: not in English"
    pdftotext english.pdf - | grep -q "Faktorisiere" && fail "English sheets: German left"
fi
rm -f english.pdf

"$program" --help >out.txt 2>&1
grep -q -- "--worksheets <Datei>" out.txt || fail "--help does not list --worksheets"
grep -q -- "--formula <Formel>" out.txt || fail "--help does not list --formula"
grep -q -- "--tasks <Art>" out.txt || fail "--help does not list --tasks"
exit $failed
