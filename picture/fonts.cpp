#include "picture/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void Fonts::Install()
{
    if (!QFontDatabase::families().contains(Family(), Qt::CaseInsensitive))
        QFont::insertSubstitution(Family(), Substitute());
}
