#include "app/application.h"

#include <QApplication>
#include <QFont>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    // The task bar and the error boxes show this title.
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaron"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}
