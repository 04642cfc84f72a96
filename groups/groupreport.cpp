#include "groups/groupreport.h"

#include "groups/groupsettings.h"
#include "language/interfacelanguage.h"
#include "model/csvformat.h"
#include "subjects/subjectlist.h"

#include <QFileInfo>

QStringList GroupReport::CsvLines(const GroupProposal& proposal, const SubjectList& list,
                                  const CsvFormat::Options& options)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines{CsvFormat::Line(
        {language.GetText(34100), language.GetText(12200), language.GetText(12210), language.GetText(12220)}, options)};
    for (std::size_t g = 0; g < proposal.groups.size(); ++g)
        for (const qint32 u : proposal.groups[g])
        {
            const SubjectRecord& subject = list.GetSelected(u);
            lines << CsvFormat::Line({QString::number(g + 1), QString::number(u + 1), subject.name.Surname().ToString(),
                                      subject.name.Name().ToString()},
                                     options);
        }
    return lines;
}

QByteArray GroupReport::CsvBytes(const GroupProposal& proposal, const SubjectList& list,
                                 const CsvFormat::Options& options)
{
    return CsvFormat::Bytes(CsvLines(proposal, list, options), options);
}

std::vector<std::vector<GroupReport::Line>> GroupReport::Lines(const GroupProposal& proposal,
                                                               const GroupProblem& problem)
{
    std::vector<std::vector<Line>> groups;
    for (const std::vector<qint32>& members : proposal.groups)
    {
        std::vector<Line>& lines = groups.emplace_back();
        for (const qint32 u : members)
        {
            Line line;
            line.subject = u;
            bool gives = false;
            for (qint32 v = 0; v < problem.subjects; ++v)
                gives = gives || problem.Accepts(u, v);
            for (const qint32 v : members)
            {
                if (problem.Accepts(u, v))
                    line.fulfilled << problem.Name(v);
                if (problem.Rejects(u, v))
                    line.rejected << problem.Name(v);
            }
            line.alone = gives && line.fulfilled.isEmpty();
            lines.push_back(line);
        }
    }
    return groups;
}

QStringList GroupReport::Summary(const GroupScore& score, const GroupProblem& problem)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    // In the order of their importance.
    QStringList lines{language.GetMessage(34110, {score.alone, score.isolatedAlone})};
    if (problem.balanceSexes)
        lines << language.GetMessage(
            34140, {QString::number(double(score.imbalance) / std::max(1, problem.subjects), 'f', 1)});
    lines << language.GetMessage(34120, {score.rejections}) << language.GetMessage(34130, {score.acceptances});
    return lines;
}

QString GroupReport::Text(const GroupProposal& proposal, const GroupProblem& problem)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList text = Summary(proposal.score, problem);
    const std::vector<std::vector<Line>> groups = Lines(proposal, problem);
    for (std::size_t g = 0; g < groups.size(); ++g)
    {
        text << QString() << language.GetMessage(34150, {int(g + 1)});
        for (const Line& line : groups[g])
        {
            QString entry = QStringLiteral("%1. %2").arg(line.subject + 1).arg(problem.Name(line.subject));
            if (!line.fulfilled.isEmpty())
                entry += QStringLiteral("; ") + language.GetMessage(34160, {line.fulfilled.join(QStringLiteral(", "))});
            if (line.alone)
                entry += QStringLiteral("; ") + language.GetText(34170);
            if (!line.rejected.isEmpty())
                entry += QStringLiteral("; ") + language.GetMessage(34180, {line.rejected.join(QStringLiteral(", "))});
            text << QStringLiteral("  ") + entry;
        }
    }
    return text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList GroupReport::Heading(const GroupProblem& problem, const GroupSettings& settings, qint32 questions,
                                 const QString& description, const QString& fileName, const QDate& date)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines{language.GetText(34200)};
    if (!description.trimmed().isEmpty())
        lines << description.trimmed();
    lines << language.GetMessage(28030,
                                 {fileName.isEmpty() ? language.GetText(28040) : QFileInfo(fileName).fileName()}) +
                 QStringLiteral("; ") + language.GetMessage(28050, {language.DateText(date)});

    const qint32 lo = problem.SmallestGroup();
    const qint32 hi = problem.LargestGroup();
    QString groups;
    if (problem.groups == 1)
        groups = language.GetMessage(37640, {problem.subjects});
    else if (lo == hi)
        groups = language.GetMessage(37630, {problem.groups, lo});
    else
        groups = language.GetMessage(37620, {problem.groups, lo, hi});
    lines << (settings.mode == GroupSettings::Mode::Size ? language.GetMessage(37600, {settings.value})
                                                         : language.GetMessage(37610, {settings.value})) +
                 QStringLiteral("; ") + groups;

    QStringList counted;
    for (qint32 q = 0; q < questions; ++q)
        if (settings.CountsQuestion(q))
            counted << QString::number(q + 1);
    QString rules =
        language.GetMessage(37650, {counted.isEmpty() ? language.GetText(37660) : counted.join(QStringLiteral(", "))});
    if (settings.balanceSexes)
        rules += QStringLiteral("; ") + language.GetText(37670);
    lines << rules;

    GroupSettings clean = settings;
    clean.Clean(problem.subjects);
    QStringList pairs;
    for (const auto& [a, b] : clean.together)
        pairs << language.GetMessage(34280, {problem.Name(a - 1), problem.Name(b - 1)});
    for (const auto& [a, b] : clean.apart)
        pairs << language.GetMessage(34290, {problem.Name(a - 1), problem.Name(b - 1)});
    if (!pairs.isEmpty())
        lines << pairs.join(QStringLiteral("; "));
    return lines;
}
