#include "document/analysispainting.h"

#include "bargraph/bargraphpainter.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "model/textrules.h"
#include "picture/picturesurface.h"
#include "questions/testquestions.h"
#include "subjects/testsubjects.h"
#include "targetdiagram/categorycriteria.h"
#include "targetdiagram/categorytable.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <memory>

namespace
{
using Analysis = AnalysisPainting::Analysis;

// "Caption: text of the current value", as the option's group box and
// drop-down list on its page say it.
QString OptionInWords(int captionId, const AnalysisOption& option)
{
    return InterfaceLanguage::Active().GetText(captionId) + QStringLiteral(": ") +
           option.Texts().value(option.GetValue());
}

// The numbers of the questions the analysis counts.
QString QuestionsInWords(Analysis analysis, const TestAnalyses& analyses)
{
    static constexpr QuestionRecord::Analysis kFlags[] = {QuestionRecord::Bar, QuestionRecord::Target,
                                                          QuestionRecord::Sociogram, QuestionRecord::Metrics};
    const QuestionList& questions = analyses.Ques().List();
    const bool acceptance = analyses.sociogram.type.IsPositive();
    QStringList numbers;
    for (qint32 k = 0; k < questions.GetSize(); ++k)
    {
        const QuestionRecord& question = questions.GetSelected(k);
        // The sociogram counts the questions of its own polarity only.
        if (analysis == Analysis::Sociogram && question.type.IsPositive() != acceptance)
            continue;
        if (question.Selection(kFlags[int(analysis)]).IsRequested())
            numbers << QString::number(k + 1);
    }
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    return language.GetMessage(28010,
                               {numbers.isEmpty() ? language.GetText(28020) : numbers.join(QStringLiteral(", "))});
}

QStringList OptionsInWords(Analysis analysis, const TestAnalyses& analyses)
{
    switch (analysis)
    {
    case Analysis::Bar:
        return {OptionInWords(18110, analyses.bar.type), OptionInWords(18300, analyses.bar.order),
                OptionInWords(18400, analyses.bar.scale)};
    case Analysis::Target:
        return {OptionInWords(22100, analyses.target.scheme)};
    case Analysis::Sociogram:
        return {OptionInWords(24100, analyses.sociogram.type)};
    case Analysis::Metrics:
        return {OptionInWords(25060, analyses.metrics.order)};
    }
    return {};
}

constexpr int kAnalysisNames[] = {17001, 21001, 23001, 25000};
constexpr int kCaptionGap = 8;
constexpr int kCaptionMargin = 4;
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The caption's fonts and the rectangle of each line at a width, measured
// at 96 dpi as every surface paints.
struct CaptionLayout
{
    QFont title = PictureSurface::Font(10, true);
    QFont text = PictureSurface::Font(9);
    std::vector<QRect> rects;
    int height = 0;

    CaptionLayout(const QStringList& lines, int width)
    {
        const QImage probe = PictureSurface::Make(1, 1);
        int y = kCaptionGap;
        for (qsizetype i = 0; i < lines.size(); ++i)
        {
            const QFontMetrics metrics(i == 0 ? title : text, &probe);
            const QRect bound = metrics.boundingRect(QRect(0, 0, width, 1 << 20), kCaptionFlags, lines[i]);
            rects.emplace_back(kCaptionMargin, y, width, bound.height());
            y += bound.height() + (i == 0 ? 2 : 0);
        }
        height = y + kCaptionMargin;
    }
};
} // namespace

AnalysisPainting AnalysisPainting::Of(Analysis analysis, TestAnalyses& analyses)
{
    return SocioError::Guard(
        "DGraphPainting::Of()",
        [&]() -> AnalysisPainting
        {
            SubjectList& subjects = analyses.Subject().List();
            switch (analysis)
            {
            case Analysis::Bar:
            {
                auto bar = std::make_shared<BarGraphPainter>(analyses.bar);
                const QSize size = bar->Layout(subjects);
                return {size, [bar, size](QPainter& p) { bar->PaintOn(p, size); }};
            }
            case Analysis::Target:
            {
                const TargetDiagram::Layout layout = analyses.target.Lay(subjects);
                TargetDiagram& target = analyses.target;
                return {QSize(layout.width + 1, layout.height + 1),
                        [&target, layout](QPainter& p) { target.PaintOn(p, layout); }};
            }
            case Analysis::Sociogram:
            {
                SociogramAnalysis& sociogram = analyses.sociogram;
                return {sociogram.PrepareVector(subjects), [&sociogram](QPainter& p) { sociogram.PaintVector(p); }};
            }
            case Analysis::Metrics:
            {
                const MetricTable& metrics = analyses.metrics;
                return {analyses.metrics.Layout(), [&metrics](QPainter& p) { metrics.Paint(p); }};
            }
            }
            throw SocioError(50020, {"DGraphPainting::Of()"});
        });
}

QString AnalysisPainting::Name(Analysis analysis)
{
    return InterfaceLanguage::Active().GetText(kAnalysisNames[int(analysis)]);
}

QStringList AnalysisPainting::CaptionLines(Analysis analysis, const TestAnalyses& analyses, const QString& fileName,
                                           const QDate& date)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines{analyses.Subject().Description().ToString()};
    lines << language.GetMessage(28000, {Name(analysis)}) + QStringLiteral("; ") +
                 language.GetMessage(28030, {fileName.isEmpty() ? language.GetText(28040)
                                                                : TextRules::Clean(QFileInfo(fileName).fileName(),
                                                                                   TextRules::Kind::Plain)}) +
                 QStringLiteral("; ") + language.GetMessage(28050, {language.DateText(date)});
    lines << (QStringList{QuestionsInWords(analysis, analyses)} + OptionsInWords(analysis, analyses))
                 .join(QStringLiteral("; "));
    if (analysis == Analysis::Target)
        lines << CategoryCriteria::Lines(CategoryTable::StoredScheme(analyses.target));
    return lines;
}

AnalysisPainting AnalysisPainting::WithCaption(const QStringList& lines) const
{
    const int width = std::max(size_.width(), kCaptionWidth);
    auto layout = std::make_shared<CaptionLayout>(lines, width - 2 * kCaptionMargin);
    return {QSize(width, size_.height() + layout->height), [picture = *this, lines, layout, width](QPainter& p)
            {
                // A picture narrower than the caption stands centred above it.
                p.save();
                p.translate((width - picture.size_.width()) / 2, 0);
                picture.Paint(p);
                p.restore();
                p.save();
                p.translate(0, picture.size_.height());
                p.setPen(Qt::black);
                p.setBackgroundMode(Qt::TransparentMode);
                for (qsizetype i = 0; i < lines.size(); ++i)
                {
                    p.setFont(i == 0 ? layout->title : layout->text);
                    p.drawText(layout->rects[std::size_t(i)], kCaptionFlags, lines[i]);
                }
                p.restore();
            }};
}

void AnalysisPainting::PaintFitted(QPainter& painter, const QRectF& area) const
{
    const qreal scale = std::min(area.width() / size_.width(), area.height() / size_.height());
    painter.save();
    painter.translate(area.left() + (area.width() - size_.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    Paint(painter);
    painter.restore();
}
