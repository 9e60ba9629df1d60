// The one procedure that refreshes what the user sees change: the term table
// and the picture of the cube. It runs at every paint of the view and at every
// change of an input, starts from nothing each time and shows its picture on
// the view before it returns.

#include "app/tfchem.h"

#include "cube/cubemodel.h"
#include "cube/painting.h"
#include "cube/projection.h"
#include "cube/viewdescription.h"
#include "cube/viewcentre.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "formula/termvalues.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAccessible>
#include <QImage>

namespace {

double readNumberFrom(const CapitalsEdit *edit)
{
    const QString text = edit->text();
    return ReadNumber(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                          std::size_t(text.size())));
}

// The angle the field shows, as the exact decimal it is.
Extended degreesOf(const SpinEdit *field)
{
    return Extended(field->exactValue().count()) / 100;
}

ShownBoxes shownBoxesOf(const CheckListBox *list)
{
    ShownBoxes shown;
    for (int box = 1; box <= 8; ++box)
        shown.box[std::size_t(box - 1)] = list->isChecked(box - 1);
    shown.labels = list->isChecked(8);
    return shown;
}

void showValue(Label *label, double value)
{
    const ShortText text = FormatDecimal(1, 4, value);
    label->setCaption(QString::fromLatin1(text.view().data(), qsizetype(text.size())));
}

} // namespace

void TFchem::PB7P()
{
    if (!PaintEnabled)
        return;

    // A new picture of the view's size, white all over: what is not painted
    // below shows as the white background. It is freed when the call ends,
    // also when a step ends it with an error.
    QImage picture(PB7->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    const ScreenPoint centre = viewCentre(picture.width(), picture.height());

    // Each value is shown before the next is computed: when one fails, the
    // table keeps what was already written.
    const double a = readNumberFrom(E35);
    const double b = readNumberFrom(E36);
    Label *const valueLabels[] = {L75, L76, L77, L78, L79};
    for (Term term : allTerms)
        showValue(valueLabels[int(term)], TermValue(term, a, b));
    L80->setCaption(L79->text());

    // On a high-density screen the same picture is also painted at the
    // screen's resolution and shown instead, so that it is not an enlarged
    // copy; the label fit test still reads the picture of the view's size.
    QImage sharpPicture;
    const qreal pixelRatio = PB7->devicePixelRatioF();
    if (pixelRatio > 1) {
        sharpPicture = QImage(PB7->size() * pixelRatio, QImage::Format_RGB32);
        sharpPicture.setDevicePixelRatio(pixelRatio);
        sharpPicture.fill(Qt::white);
    }

    // The cube only for positive a and b; otherwise the view stays white.
    const ShownBoxes shown = shownBoxesOf(CL1);
    if (a > 0 && b > 0) {
        TCubeModel model = BuildCubeModel(a, b);
        RotateCubeModel(model, degreesOf(Rx1), degreesOf(Rx2), degreesOf(Rx3));
        PaintCubeModel(model, picture, centre, shown, sharpPicture.isNull() ? nullptr : &sharpPicture);
    }

    PB7->showPicture(picture, sharpPicture);
    describeView(a, b, shown);
}

// Tells a screen reader what the view now shows; a change is announced.
void TFchem::describeView(double a, double b, const ShownBoxes &shown)
{
    CubeViewState state{a, b, Rx3->text(), Rx2->text(), Rx1->text(), shown, {}};
    for (int item = 0; item < 8; ++item)
        state.boxNames << CL1->item(item)->text();
    const QString description = CubeViewDescription(state);
    if (description == PB7->accessibleDescription())
        return;
    PB7->setAccessibleDescription(description);
    QAccessibleEvent changed(PB7, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
