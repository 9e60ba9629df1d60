// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

#include <functional>
#include <string_view>

class PaintBox;

// "Bild beschreiben" (Shift+D on the view, or the view's menu): a screen
// reader speaks the whole description of the view again, which it heard on
// first reaching the view; a change of the view alone tells only what changed.
class DescribeView : public ViewPart
{
    Q_OBJECT

public:
    // `pictureGenitive` names the picture in the tooltip: "des Würfels", a
    // text of the identity's data, shown in the chosen language.
    DescribeView(PaintBox *view, std::u16string_view pictureGenitive, std::function<void()> speak);

    QAction *action() const { return m_describe; }
    QList<QAction *> menuActions() const override { return {m_describe}; }

private:
    void retranslate();

    const std::u16string_view m_pictureGenitive;
    QAction *m_describe = nullptr;
};
