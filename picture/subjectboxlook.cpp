#include "picture/subjectboxlook.h"

#include "picture/palette.h"
#include "subjects/subjectrecord.h"

#include <QPainter>
#include <QPen>
#include <QRect>

QColor SubjectBoxLook::Fill(const SubjectRecord& subject)
{
    const Palette& palette = Palette::Active();
    return subject.sex.IsFemale() ? palette.female : palette.other;
}

void SubjectBoxLook::PaintShape(QPainter& painter, const QRect& box, const SubjectRecord& subject)
{
    PaintShape(painter, box, subject, Fill(subject));
}

void SubjectBoxLook::PaintShape(QPainter& painter, const QRect& box, const SubjectRecord& subject, const QColor& fill)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    if (subject.sex.IsFemale())
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}
