#include "targetdiagram/chancemodel.h"

#include <algorithm>
#include <map>
#include <numeric>

ChanceModel::ChanceModel(const std::vector<double>& probabilities)
{
    // Certain choices only shift the count and impossible ones add nothing:
    // the distribution is built over the others, one choice at a time.
    std::size_t certain = 0;
    std::vector<double> mass{1.0};
    mass.reserve(probabilities.size() + 1);
    for (const double p : probabilities)
    {
        if (p >= 1.0)
            ++certain;
        if (p <= 0.0 || p >= 1.0)
            continue;
        // With one more choice a count stays with 1 - p or rises by one with p.
        mass.push_back(0.0);
        for (std::size_t k = mass.size() - 1; k > 0; --k)
            mass[k] = mass[k] * (1.0 - p) + mass[k - 1] * p;
        mass.front() *= 1.0 - p;
    }
    mass.insert(mass.begin(), certain, 0.0);
    SetMass(std::move(mass));
}

ChanceModel::ChanceModel(const ChanceModel& first, const ChanceModel& second)
{
    std::vector<double> mass(first.mass_.size() + second.mass_.size() - 1, 0.0);
    for (std::size_t i = 0; i < first.mass_.size(); ++i)
        for (std::size_t j = 0; j < second.mass_.size(); ++j)
            mass[i + j] += first.mass_[i] * second.mass_[j];
    SetMass(std::move(mass));
}

void ChanceModel::SetMass(std::vector<double> mass)
{
    mass_ = std::move(mass);
    // Each tail is summed from its far end, where the terms are smallest.
    upper_.resize(mass_.size());
    lower_.resize(mass_.size());
    double sum = 0.0;
    for (std::size_t k = mass_.size(); k-- > 0;)
        upper_[k] = std::min(1.0, sum += mass_[k]);
    sum = 0.0;
    for (std::size_t k = 0; k < mass_.size(); ++k)
        lower_[k] = std::min(1.0, sum += mass_[k]);
}

double ChanceModel::AtLeast(qint64 k) const
{
    if (k <= 0)
        return 1.0;
    return k < qint64(upper_.size()) ? upper_[std::size_t(k)] : 0.0;
}

double ChanceModel::AtMost(qint64 k) const
{
    if (k < 0)
        return 0.0;
    return k < qint64(lower_.size()) ? lower_[std::size_t(k)] : 1.0;
}

double ChanceModel::ChoiceProbability(qint32 answers, qint32 subjects)
{
    if (subjects <= 1 || answers <= 0)
        return 0.0;
    return std::min(1.0, double(answers) / double(subjects - 1));
}

std::vector<int> ChanceModel::Slots(const std::vector<quint32>& acceptances, const std::vector<quint32>& rejections,
                                    const ChoicesMade& acceptancesMade, const ChoicesMade& rejectionsMade)
{
    const std::size_t n = acceptances.size();
    // A lone subject can be chosen by nobody: nothing to test.
    if (n <= 1)
        return std::vector<int>(n, 6);
    const qint32 subjects = qint32(n);
    // The choices subject i could receive by chance: one for every other
    // subject's answer to every question, as likely as that subject's
    // choices in it were many. Its own choices never name it.
    const auto chances = [&](const ChoicesMade& made, std::size_t i, std::vector<double>& into)
    {
        for (const std::vector<qint32>& question : made)
            for (std::size_t j = 0; j < question.size() && j < n; ++j)
                if (j != i && question[j] > 0)
                    into.push_back(ChoiceProbability(question[j], subjects));
    };
    const bool acceptanceOnly = rejectionsMade.empty() && !acceptancesMade.empty();
    const double meanA = std::accumulate(acceptances.begin(), acceptances.end(), 0.0) / double(n);
    const double meanR = std::accumulate(rejections.begin(), rejections.end(), 0.0) / double(n);

    // What a subject can receive by chance is everybody's choices but its
    // own: subjects who made the same choices in every question share it,
    // and the distributions are built once for each such answer (in a class
    // where everybody answered fully, once).
    struct Chances
    {
        ChanceModel acceptance;
        ChanceModel rejection;
        ChanceModel impact;
    };
    std::map<std::vector<qint32>, Chances> byOwnChoices;
    const auto chancesOf = [&](std::size_t i) -> const Chances&
    {
        std::vector<qint32> own;
        for (const ChoicesMade* made : {&acceptancesMade, &rejectionsMade})
            for (const std::vector<qint32>& question : *made)
                own.push_back(i < question.size() ? question[i] : 0);
        auto found = byOwnChoices.find(own);
        if (found == byOwnChoices.end())
        {
            std::vector<double> positive;
            std::vector<double> negative;
            chances(acceptancesMade, i, positive);
            chances(rejectionsMade, i, negative);
            ChanceModel acceptance(positive);
            ChanceModel rejection(negative);
            // The impact is the two counts added: one convolution.
            ChanceModel impact(acceptance, rejection);
            found =
                byOwnChoices
                    .emplace(std::move(own), Chances{std::move(acceptance), std::move(rejection), std::move(impact)})
                    .first;
        }
        return found->second;
    };

    std::vector<int> slots;
    slots.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const Chances& chance = chancesOf(i);
        const ChanceModel& a = chance.acceptance;
        if (acceptanceOnly)
        {
            if (a.IsHigh(acceptances[i]))
                slots.push_back(7); // A) Star
            else if (acceptances[i] == 0 || a.IsLow(acceptances[i]))
                slots.push_back(9); // C) Isolated
            else
                slots.push_back(8); // B) Average
            continue;
        }
        const double ai = acceptances[i];
        const double ri = rejections[i];
        const bool aHigh = a.IsHigh(acceptances[i]);
        const bool rHigh = chance.rejection.IsHigh(rejections[i]);
        if (aHigh && ri < meanR)
            slots.push_back(0); // A) Popular
        else if (rHigh && ai < meanA)
            slots.push_back(4); // B) Rejected
        else if (chance.impact.IsLow(qint64(acceptances[i]) + rejections[i]))
            slots.push_back(5); // C) Neglected
        else if ((aHigh && ri > meanR) || (rHigh && ai > meanA))
            slots.push_back(3); // D) Controversial
        else
            slots.push_back(6); // E) Average
    }
    return slots;
}
