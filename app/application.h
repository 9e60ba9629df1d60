// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Titles the application, gives "Verdana" its fallback where it is not
// installed and has the program and Qt speak the language given (a code
// of language/language.h; German unless told). Called once, right after
// the QApplication is made.
void setUpApplication(const QString &language = QStringLiteral("de"));
