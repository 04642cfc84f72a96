#include "pages/commands/analysisoptionscommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

namespace
{
constexpr QuestionRecord::Analysis kGraphs[] = {QuestionRecord::Bar, QuestionRecord::Target, QuestionRecord::Sociogram,
                                                QuestionRecord::Metrics};

std::array<AnalysisOption*, AnalysisOptionsCommand::kOptions> Options(TestAnalyses& analyses)
{
    return {&analyses.bar.type,
            &analyses.bar.order,
            &analyses.bar.scale,
            &analyses.target.scheme,
            &analyses.target.subjectsSize,
            &analyses.sociogram.type,
            &analyses.sociogram.subjectsSize,
            &analyses.sociogram.elastic,
            &analyses.metrics.order,
            &analyses.weight};
}
} // namespace

AnalysisOptionsCommand::State AnalysisOptionsCommand::Capture(const SociometricTest& test)
{
    State state;
    TestAnalyses& analyses = const_cast<TestAnalyses&>(test.analyses);
    const std::array<AnalysisOption*, AnalysisOptionsCommand::kOptions> options = Options(analyses);
    for (std::size_t k = 0; k < options.size(); ++k)
        state.options[k] = options[k]->GetValue();
    state.width = analyses.sociogram.size.Width();
    state.height = analyses.sociogram.size.Height();
    state.look = analyses.sociogram.look.Flags();
    const QuestionList& list = test.questions.List();
    for (qint32 q = 0; q < list.GetSize(); ++q)
        for (QuestionRecord::Analysis g : kGraphs)
            state.flags.push_back(list.GetSelected(q).Selection(g).GetValue());
    return state;
}

void AnalysisOptionsCommand::Run(SociometricTest& test, int textId, const std::function<void()>& change,
                                 const Push& push)
{
    State before = Capture(test);
    change();
    State after = Capture(test);
    if (after != before)
        push(new AnalysisOptionsCommand(test, textId, std::move(before), std::move(after)));
}

AnalysisOptionsCommand::AnalysisOptionsCommand(SociometricTest& test, int textId, State before, State after)
    : test_(test), before_(std::move(before)), after_(std::move(after))
{
    SetText(textId);
}

void AnalysisOptionsCommand::Apply(const State& to, const State& from)
{
    const std::array<AnalysisOption*, AnalysisOptionsCommand::kOptions> options = Options(test_.analyses);
    for (std::size_t k = 0; k < options.size(); ++k)
        if (to.options[k] != from.options[k])
            options[k]->SetValue(to.options[k], true);
    if (to.width != from.width || to.height != from.height)
        test_.analyses.sociogram.size.Set(to.width, to.height, true);
    if (to.look != from.look)
        test_.SetLook(SociogramLook::FromFlags(to.look), true);
    QuestionList& list = test_.questions.List();
    const std::size_t n = std::min({to.flags.size(), from.flags.size(), std::size_t(list.GetSize()) * 4});
    for (std::size_t k = 0; k < n; ++k)
        if (to.flags[k] != from.flags[k])
            list.GetSelected(qint32(k / 4)).Selection(kGraphs[k % 4]).ToGraph(to.flags[k] == 1);
}
