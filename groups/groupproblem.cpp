#include "groups/groupproblem.h"

#include "answers/choicematrix.h"
#include "groups/groupsettings.h"
#include "language/interfacelanguage.h"
#include "subjects/subjectlist.h"

GroupProblem::GroupProblem(qint32 n, qint32 groupCount)
    : subjects(n), groups(groupCount), accepts(static_cast<std::size_t>(n) * static_cast<std::size_t>(n)),
      rejects(accepts.size()), female(static_cast<std::size_t>(n))
{
}

QString GroupProblem::Name(qint32 u) const
{
    if (u < names.size() && !names[u].isEmpty())
        return names[u];
    return InterfaceLanguage::Active().GetMessage(34010, {u + 1});
}

GroupProblem GroupProblem::FromTest(const ChoiceMatrix& choices, const SubjectList& list, const GroupSettings& settings)
{
    // A subject who chose himself is a mistake of the answers, refused here
    // as by every analysis.
    choices.Verify();
    const qint32 n = list.GetSize();
    GroupProblem problem(n, settings.GroupCount(n));
    problem.balanceSexes = settings.balanceSexes;
    for (qint32 u = 0; u < n; ++u)
    {
        const SubjectRecord& subject = list.GetSelected(u);
        problem.female[static_cast<std::size_t>(u)] = subject.sex.IsFemale() ? 1 : 0;
        problem.names << subject.name.ToString(true);
    }
    for (const bool positive : {true, false})
        choices.Choices(
            positive, [&](qint32 q) { return settings.CountsQuestion(q); },
            [&](qint32 chooser, qint32 chosen, qint32)
            {
                if (chooser == chosen || chooser > n || chosen > n)
                    return;
                if (positive)
                    problem.SetAccepts(chooser - 1, chosen - 1);
                else
                    problem.SetRejects(chooser - 1, chosen - 1);
            });
    GroupSettings clean = settings;
    clean.Clean(n);
    for (const auto& [a, b] : clean.together)
        problem.together.emplace_back(a - 1, b - 1);
    for (const auto& [a, b] : clean.apart)
        problem.apart.emplace_back(a - 1, b - 1);
    return problem;
}
