// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pagefullscreen.h"

#include <QtGlobal>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

void setPageFullScreen(bool on)
{
    using emscripten::val;
    const val document = val::global("document");
    const bool isOn = !document["fullscreenElement"].isNull() && !document["fullscreenElement"].isUndefined();
    if (on == isOn)
        return;
    // Both answer with a promise; a refusal (no user gesture, a browser
    // that does not allow it) leaves the page as it is, which is fine.
    if (on && !document["documentElement"]["requestFullscreen"].isUndefined())
        document["documentElement"].call<val>("requestFullscreen").call<val>("catch", val::global("Function").new_());
    else if (!on && !document["exitFullscreen"].isUndefined())
        document.call<val>("exitFullscreen").call<val>("catch", val::global("Function").new_());
}
#else
void setPageFullScreen(bool)
{
}
#endif
