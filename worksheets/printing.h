// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPrintSupport/qtprintsupportglobal.h>

// Whether worksheets go to a printer through the print dialog. In a browser
// they cannot (Qt has no printing there), and the PDF is downloaded to be
// printed from the browser instead.
#if QT_CONFIG(printdialog) && !defined(Q_OS_WASM)
#define TESSARON_PRINTS 1
#else
#define TESSARON_PRINTS 0
#endif
