// The one procedure that refreshes what the user sees change: the term table
// and the picture of the cube. It runs at every paint of the view and at every
// change of an input, starts from nothing each time and shows its picture on
// the view before it returns.

#include "app/tfchem.h"

#include "cube/viewcentre.h"
#include "toolkit/paintbox.h"

#include <QImage>

void TFchem::PB7P()
{
    if (!PaintEnabled)
        return;

    // A new picture of the view's size, white all over: what is not painted
    // below shows as the white background. It is freed when the call ends,
    // also when a step ends it with an error.
    QImage picture(PB7->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    [[maybe_unused]] const ScreenPoint centre = viewCentre(picture.width(), picture.height());

    // The term table and the turned, painted cube come in here.

    PB7->showPicture(picture);
}
