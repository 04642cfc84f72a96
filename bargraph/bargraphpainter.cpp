#include "bargraph/bargraphpainter.h"

#include "answers/choicematrix.h"
#include "bargraph/barcolumn.h"
#include "bargraph/bargraph.h"
#include "language/interfacelanguage.h"
#include "picture/analysisdata.h"
#include "picture/picturesurface.h"
#include "subjects/subjectlist.h"
#include "subjects/testsubjects.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

void BarGraphPainter::Draw(BarGraph& bar, QImage& picture)
{
    BarGraphPainter(bar).Paint(bar.Analysis().Subject().List(), picture);
}

BarGraphPainter::BarGraphPainter(BarGraph& bar) : bar_(bar)
{
}

QSize BarGraphPainter::Extent(qint32 subjects, quint32 largest, qint32 divisor)
{
    const qint64 width = qint64(kStep) * subjects + 60;
    const qint64 height = std::max<qint64>(94 + (qint64(30) * largest) / std::max(divisor, 1), 250);
    return QSize(int(width), int(height));
}

std::array<BarGraphPainter::MarginLabel, 3> BarGraphPainter::MarginLabels(int height)
{
    const int middle = height / 2;
    return {{{17020, middle + 22, middle - 22}, {17030, middle - 24, 0}, {17040, height, middle + 24}}};
}

QPoint BarGraphPainter::MarginTextOrigin(const MarginLabel& label, int textHeight, int textWidth)
{
    return QPoint((kMargin - textHeight) / 2, label.lower - ((label.lower - label.upper) - textWidth) / 2);
}

void BarGraphPainter::PaintMargin(int height)
{
    QPainter& p = *painter_;
    const QFontMetrics metrics(p.font(), p.device());
    for (const MarginLabel& label : MarginLabels(height))
    {
        const QString text = InterfaceLanguage::Active().GetText(label.id);
        const int width = metrics.horizontalAdvance(text);
        const QPoint origin = MarginTextOrigin(label, textHeight_, width);
        // Turned a quarter counter-clockwise about the start: the text runs
        // upwards from the origin with the tops of its letters to the left.
        p.save();
        p.translate(origin);
        p.rotate(-90);
        p.drawText(QRect(0, 0, width, textHeight_), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        p.restore();
    }
}

QSize BarGraphPainter::Layout(SubjectList& subjects)
{
    return SocioError::Guard("DDrawBar::Paint()",
                             [&]
                             {
                                 bar_.Analysis().Choices().Verify();
                                 bar_.Prepare(subjects);

                                 const std::vector<ListedSubject>& entries = bar_.Analysis().ListedSubjects();
                                 quint32 largest = 0;
                                 for (const ListedSubject& entry : entries)
                                     largest = std::max({largest, entry.Record().acceptanceReceived.Get(),
                                                         entry.Record().rejectionReceived.Get()});
                                 divisor_ = bar_.scale.GetDivisor();
                                 return Extent(qint32(entries.size()), largest, divisor_) + QSize(1, 1);
                             });
}

void BarGraphPainter::PaintOn(QPainter& p, QSize size)
{
    try
    {
        SocioError::Guard("DDrawBar::Paint()",
                          [&]
                          {
                              const int w = size.width() - 1;
                              const int h = size.height() - 1;
                              painter_ = &p;
                              PictureSurface::PrepareOutlines(p);
                              SetFill(Qt::white);
                              const QFont font = PictureSurface::Font(8);
                              p.setFont(font);
                              textHeight_ = PictureSurface::LineHeight(font);

                              p.drawRect(QRect(0, 0, w, h));
                              // The axis stops short of its end point.
                              p.drawLine(kMargin, 15, kMargin, h - 16);
                              PaintMargin(h);

                              y_ = h / 2;
                              x_ = 0;
                              for (const ListedSubject& entry : bar_.Analysis().ListedSubjects())
                              {
                                  x_ += kStep;
                                  BarColumn subject(*this, entry.Record());
                                  subject.Draw();
                                  subject.DrawAccept();
                                  subject.DrawReject();
                              }
                              painter_ = nullptr;
                          });
    }
    catch (...)
    {
        painter_ = nullptr;
        throw;
    }
}

void BarGraphPainter::Paint(SubjectList& subjects, QImage& picture)
{
    try
    {
        const QSize size = Layout(subjects);
        // A new picture is already white: the drawing rectangle needs no
        // second fill.
        picture = SocioError::Guard("DDrawBar::Paint()",
                                    [&] { return PictureSurface::MakeChecked(size.width(), size.height()); });
        QPainter p(&picture);
        PaintOn(p, size);
    }
    catch (...)
    {
        picture.fill(Qt::white);
        throw;
    }
}
