#include "targetdiagram/categoryscheme.h"

namespace
{
// The record's one byte, by scheme; earlier readers that know only the first
// ignore the second and draw preference and impact, the closest scheme.
const char kProbabilityMark = 1;
const char kPublishedMark = 2;
} // namespace

void CategoryScheme::ToFile(FileStream& stream)
{
    ToFileAs(stream, IsProbability() || IsPublished() ? qint32(Preference) : GetValue());
}

void CategoryScheme::FromFile(FileStream& stream)
{
    AnalysisOption::FromFile(stream);
    if (IsProbability() || IsPublished())
        SetValue(Preference, false);
}

std::optional<QByteArray> CategoryScheme::Record() const
{
    if (IsProbability())
        return QByteArray(1, kProbabilityMark);
    if (IsPublished())
        return QByteArray(1, kPublishedMark);
    return std::nullopt;
}

void CategoryScheme::FromRecord(const std::optional<QByteArray>& record)
{
    if (GetValue() != Preference || !record)
        return;
    if (*record == QByteArray(1, kProbabilityMark))
        SetValue(Probability, false);
    else if (*record == QByteArray(1, kPublishedMark))
        SetValue(Published, false);
}
