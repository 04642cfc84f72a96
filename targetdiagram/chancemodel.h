#pragma once

#include <QtGlobal>

#include <vector>

// The probability scheme of the target diagram: the choices a subject
// received are tested against a group whose members choose at random,
// rather than standardised over the group (Bronfenbrenner 1944; Newcomb and
// Bukowski 1983).
//
// Chance is taken from the choices the others actually made: among N
// subjects, a subject who made k choices in a question names any given other
// subject with probability min(1, k / (N - 1)). What a subject receives is
// then a sum of independent choices of different probabilities, a
// Poisson-binomial count, whose tails are computed exactly. Where everybody
// made all A choices this is Binomial(q (N - 1), A / (N - 1)); absent pupils
// and unfinished answers no longer count as choices that could have come.
class ChanceModel
{
public:
    // The significance level of both tails.
    static constexpr double kLevel = 0.05;

    // The count of the given independent choices, each made with its own
    // probability (at least 1: certain; at most 0: never).
    explicit ChanceModel(const std::vector<double>& probabilities);
    // The sum of two independent counts.
    ChanceModel(const ChanceModel& first, const ChanceModel& second);

    // P(X >= k) and P(X <= k).
    double AtLeast(qint64 k) const;
    double AtMost(qint64 k) const;
    bool IsHigh(qint64 k) const { return AtLeast(k) < kLevel; }
    bool IsLow(qint64 k) const { return AtMost(k) < kLevel; }

    static double ChoiceProbability(qint32 answers, qint32 subjects);

    // How many choices each subject made (by position, as the counts
    // received), one row per selected question of a polarity.
    using ChoicesMade = std::vector<std::vector<qint32>>;

    // The slots of subjects with the given acceptances and rejections
    // received, through the positive and the negative questions whose
    // choices are given. With negative questions (as the preference scheme's:
    // 0 Popular, 4 Rejected, 5 Neglected, 3 Controversial, 6 Average), the
    // first that holds: Popular: a high and r below the mean; Rejected: r high
    // and a below the mean; Neglected: a + r low; Controversial: a high and r
    // above the mean, or r high and a above the mean; otherwise Average.
    // With positive questions only, nothing tells rejection from neglect: 7
    // Star: a high; 9 Isolated: a = 0 or a low; otherwise 8 Average.
    static std::vector<int> Slots(const std::vector<quint32>& acceptances, const std::vector<quint32>& rejections,
                                  const ChoicesMade& acceptancesMade, const ChoicesMade& rejectionsMade);

private:
    void SetMass(std::vector<double> mass);

    // mass_[k] = P(X = k), upper_[k] = P(X >= k), lower_[k] = P(X <= k),
    // k = 0..trials.
    std::vector<double> mass_;
    std::vector<double> upper_;
    std::vector<double> lower_;
};
