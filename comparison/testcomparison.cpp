#include "comparison/testcomparison.h"

#include "answers/choicematrix.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "questions/testquestions.h"
#include "subjects/namematcher.h"
#include "subjects/testsubjects.h"
#include "targetdiagram/categorytable.h"
#include "targetdiagram/targetdiagram.h"

#include <algorithm>

namespace
{
// The questions an analysis counts, by index from 0.
using Selection = std::vector<bool>;

Selection Selected(const TestAnalyses& analyses, bool target)
{
    const QuestionList& list = analyses.Ques().List();
    Selection selected(std::size_t(list.GetSize()));
    for (qint32 q = 0; q < list.GetSize(); ++q)
    {
        const QuestionRecord& question = list.GetSelected(q);
        selected[std::size_t(q)] = (target ? question.targetDiagram : question.sociogramAnalysis).IsRequested();
    }
    return selected;
}

// What a selection means in a test: each selected question with its
// polarity, so that a selection of the same numbers over questions of
// another kind still counts as a different one.
std::vector<std::pair<qint32, bool>> Meaning(const TestAnalyses& analyses, const Selection& selected)
{
    const QuestionList& list = analyses.Ques().List();
    std::vector<std::pair<qint32, bool>> meaning;
    for (qint32 q = 0; q < list.GetSize() && std::size_t(q) < selected.size(); ++q)
        if (selected[std::size_t(q)])
            meaning.emplace_back(q, list.GetSelected(q).type.IsPositive());
    return meaning;
}

ChoiceMatrix::QuestionFilter Filter(const Selection& selected)
{
    return [&selected](qint32 q) { return std::size_t(q) < selected.size() && selected[std::size_t(q)]; };
}

// What TargetDiagram::Count gives, but through a selection that need not be
// the test's own.
TargetDiagram::Counts Count(const TestAnalyses& analyses, const Selection& selected)
{
    const ChoiceMatrix& choices = analyses.Choices();
    const std::size_t n = analyses.Subject().List().Get().size();
    TargetDiagram::Counts counts;
    counts.answers = choices.AnswerCount();
    counts.acceptances.assign(n, 0);
    counts.rejections.assign(n, 0);
    for (const bool positive : {true, false})
    {
        std::vector<quint32>& received = positive ? counts.acceptances : counts.rejections;
        choices.Choices(positive, Filter(selected),
                        [&](qint32, qint32 chosen, qint32)
                        {
                            if (chosen >= 1 && std::size_t(chosen) <= n)
                                ++received[std::size_t(chosen - 1)];
                        });
        // Subjects are listed by number here, as the matrix counts them.
        for (std::vector<qint32>& made : choices.Made(positive, Filter(selected)))
        {
            made.resize(n, 0);
            (positive ? counts.acceptancesMade : counts.rejectionsMade).push_back(std::move(made));
        }
    }
    for (const auto& [q, positive] : Meaning(analyses, selected))
    {
        if (positive)
            ++counts.positive;
        else if (analyses.Ques().List().GetSelected(q).type.IsNegative())
            ++counts.negative;
    }
    return counts;
}

// Preference and impact without spread place nobody, as in the categories
// table; so does the published scheme without spread of preference or impact.
std::vector<int> Slots(int scheme, const TargetDiagram::Counts& counts)
{
    if (scheme == CategoryScheme::Preference || scheme == CategoryScheme::Published)
    {
        const std::optional<std::vector<TargetDiagram::Score>> scores =
            TargetDiagram::TryStandardise(counts.acceptances, counts.rejections);
        if (!scores || (scheme == CategoryScheme::Published && !TargetDiagram::TryStandardiseAgain(*scores)))
            return std::vector<int>(counts.acceptances.size(), CategoryTable::kNone);
    }
    return TargetDiagram::Slots(scheme, counts);
}

// Every tie chooser -> chosen of one polarity, as identifiers of the test.
std::vector<TestComparison::Tie> TiesOf(const TestAnalyses& analyses, bool positive, const Selection& selected)
{
    std::vector<TestComparison::Tie> ties;
    analyses.Choices().Choices(positive, Filter(selected),
                               [&](qint32 chooser, qint32 chosen, qint32) { ties.emplace_back(chooser, chosen); });
    std::sort(ties.begin(), ties.end());
    ties.erase(std::unique(ties.begin(), ties.end()), ties.end());
    return ties;
}

} // namespace

TestComparison TestComparison::Of(const TestAnalyses& current, const TestAnalyses& other)
{
    return SocioError::Guard(
        "DComparison::Of()",
        [&]
        {
            current.Choices().Verify();
            other.Choices().Verify();
            const std::vector<SubjectRecord>& ours = current.Subject().List().Get();
            const std::vector<SubjectRecord>& theirs = other.Subject().List().Get();

            TestComparison result;
            result.scheme = CategoryTable::StoredScheme(current.target);
            const Selection target = Selected(current, true);
            const Selection social = Selected(current, false);
            result.differs = result.scheme != CategoryTable::StoredScheme(other.target) ||
                             Meaning(current, target) != Meaning(other, Selected(other, true)) ||
                             Meaning(current, social) != Meaning(other, Selected(other, false));

            // Each subject of the current test pairs with one of the other at
            // most: a second subject of the same name stays unmatched.
            std::vector<qint32> partner(ours.size(), -1);
            std::vector<qint32> partnerOther(theirs.size(), -1);
            const QList<NameMatcher::Result> matches = NameMatcher(ours).MatchAll(theirs);
            for (qsizetype j = 0; j < matches.size(); ++j)
            {
                const NameMatcher::Result& match = matches[j];
                if (match.kind == NameMatcher::Kind::Matched && partner[std::size_t(match.index)] < 0)
                {
                    partner[std::size_t(match.index)] = qint32(j);
                    partnerOther[std::size_t(j)] = match.index;
                }
            }
            for (std::size_t i = 0; i < ours.size(); ++i)
                if (partner[i] < 0)
                    result.onlyCurrent << ours[i].name.ToString(true);
            for (std::size_t j = 0; j < theirs.size(); ++j)
                if (partnerOther[j] < 0)
                    result.onlyOther << theirs[j].name.ToString(true);

            const TargetDiagram::Counts now = Count(current, target);
            const TargetDiagram::Counts before = Count(other, target);
            const std::vector<int> nowSlots = Slots(result.scheme, now);
            const std::vector<int> beforeSlots = Slots(result.scheme, before);
            for (std::size_t i = 0; i < ours.size(); ++i)
            {
                if (partner[i] < 0)
                    continue;
                const std::size_t j = std::size_t(partner[i]);
                Row row;
                row.current = qint32(i);
                row.other = qint32(j);
                row.id = ours[i].id.GetValue();
                row.surname = ours[i].name.Surname().ToString();
                row.name = ours[i].name.Name().ToString();
                row.before = {before.acceptances[j], before.rejections[j], beforeSlots[j]};
                row.now = {now.acceptances[i], now.rejections[i], nowSlots[i]};
                result.rows.push_back(std::move(row));
            }
            std::stable_sort(result.rows.begin(), result.rows.end(),
                             [](const Row& a, const Row& b)
                             {
                                 if (a.Size() != b.Size())
                                     return a.Size() > b.Size();
                                 return a.CategoryChanged() && !b.CategoryChanged();
                             });

            for (const Sociogram type : {Acceptance, Rejection})
            {
                const bool positive = type == Acceptance;
                // Ties of either test between subjects found in both, in the
                // current test's identifiers.
                std::vector<Tie> kept;
                for (const Tie& tie : TiesOf(current, positive, social))
                    if (partner[std::size_t(tie.first - 1)] >= 0 && partner[std::size_t(tie.second - 1)] >= 0)
                        kept.push_back(tie);
                std::vector<Tie> mapped;
                for (const Tie& tie : TiesOf(other, positive, social))
                {
                    const qint32 from = partnerOther[std::size_t(tie.first - 1)];
                    const qint32 to =
                        std::size_t(tie.second) <= theirs.size() ? partnerOther[std::size_t(tie.second - 1)] : -1;
                    if (from >= 0 && to >= 0)
                        mapped.emplace_back(from + 1, to + 1);
                }
                std::sort(mapped.begin(), mapped.end());
                Ties& ties = result.ties[std::size_t(type)];
                std::set_difference(kept.begin(), kept.end(), mapped.begin(), mapped.end(),
                                    std::back_inserter(ties.appeared));
                std::set_difference(mapped.begin(), mapped.end(), kept.begin(), kept.end(),
                                    std::back_inserter(ties.disappeared));
                std::set_intersection(kept.begin(), kept.end(), mapped.begin(), mapped.end(),
                                      std::back_inserter(ties.stayed));
            }
            return result;
        });
}

QStringList TestComparison::Header()
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList header;
    for (const int id : {25200, 25210, 25220, 34700, 34710, 34720, 34730, 34740, 34750, 34760, 34770, 34780})
        header << language.GetText(id);
    return header;
}

QStringList TestComparison::Cells(const Row& row) const
{
    const QString before = CategoryTable::Letter(scheme, row.before.slot);
    const QString now = CategoryTable::Letter(scheme, row.now.slot);
    return {QString::number(row.id),
            row.surname,
            row.name,
            QString::number(row.before.acceptances),
            QString::number(row.now.acceptances),
            QString::number(row.AcceptanceChange()),
            QString::number(row.before.rejections),
            QString::number(row.now.rejections),
            QString::number(row.RejectionChange()),
            before,
            now,
            before == now ? QString() : before + QStringLiteral(" \u2192 ") + now};
}

QString TestComparison::SchemeText() const
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QString text = language.GetMessage(34790, {CategoryTable::SchemeName(scheme)});
    if (differs)
        text += QLatin1Char(' ') + language.GetText(34800);
    return text;
}

QStringList TestComparison::UnmatchedLines() const
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines;
    if (!onlyCurrent.isEmpty())
        lines << language.GetMessage(34810, {onlyCurrent.join(QStringLiteral(", "))});
    if (!onlyOther.isEmpty())
        lines << language.GetMessage(34820, {onlyOther.join(QStringLiteral(", "))});
    return lines;
}

QString TestComparison::Text() const
{
    QStringList lines{SchemeText(), QString(), CsvFormat::ClipboardLine(Header())};
    for (const Row& row : rows)
        lines << CsvFormat::ClipboardLine(Cells(row));
    const QStringList unmatched = UnmatchedLines();
    if (!unmatched.isEmpty())
        lines << QString() << unmatched;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList TestComparison::CsvLines(const CsvFormat::Options& options) const
{
    QStringList lines{CsvFormat::Line(Header(), options)};
    for (const Row& row : rows)
        lines << CsvFormat::Line(Cells(row), options);
    return lines;
}
