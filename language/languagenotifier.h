// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The one sender of Languages::notifier(): changed() after each switch of
// the language, once every catalogue is in place.
class LanguageNotifier : public QObject
{
    Q_OBJECT

signals:
    void changed();
};
