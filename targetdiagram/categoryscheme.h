#pragma once

#include "picture/analysisoption.h"

#include <QByteArray>

#include <optional>

class FileStream;

// Categorisation of the target diagram: 0 frequency of positive questions,
// 1 social preference and social impact, 2 probability of random choice,
// 3 social preference and impact as published. The analysis section keeps
// the values earlier readers know: the last two are stored there as 1, the
// scheme closest to them, and told apart by a record of the tagged section.
class CategoryScheme : public AnalysisOption
{
public:
    enum Scheme
    {
        Frequency = 0,
        Preference = 1,
        Probability = 2,
        Published = 3
    };
    static constexpr int kSchemes = 4;

    CategoryScheme() : AnalysisOption(kTextIds, "DGraphTarStat::Draw()", "DGraphTarStat::Update()") {}

    bool IsRankPositive() const { return GetValue() == Frequency; }
    bool IsProbability() const { return GetValue() == Probability; }
    bool IsPublished() const { return GetValue() == Published; }
    // Any other stored value draws as preference and impact, as it always has.
    bool IsPreference() const { return !IsRankPositive() && !IsProbability() && !IsPublished(); }

    void ToFile(FileStream& stream);
    // A 2 or 3 in the section was never written by this build: it reads as
    // what earlier readers drew for it.
    void FromFile(FileStream& stream);

    // The tagged record that marks the last two schemes; nothing to store for
    // the first two. A record of any other content leaves the value alone.
    std::optional<QByteArray> Record() const;
    void FromRecord(const std::optional<QByteArray>& record);

private:
    static constexpr int kTextIds[kSchemes] = {22120, 22130, 33100, 38060};
};
