#include "targetdiagram/categoryscheme.h"

namespace
{
const char kProbabilityMark = 1;
}

void CategoryScheme::ToFile(FileStream& stream)
{
    ToFileAs(stream, IsProbability() ? qint32(Preference) : GetValue());
}

void CategoryScheme::FromFile(FileStream& stream)
{
    AnalysisOption::FromFile(stream);
    if (IsProbability())
        SetValue(Preference, false);
}

std::optional<QByteArray> CategoryScheme::Record() const
{
    if (!IsProbability())
        return std::nullopt;
    return QByteArray(1, kProbabilityMark);
}

void CategoryScheme::FromRecord(const std::optional<QByteArray>& record)
{
    if (GetValue() == Preference && record && *record == QByteArray(1, kProbabilityMark))
        SetValue(Probability, false);
}
