#include "targetdiagram/categorycriteria.h"

#include "language/interfacelanguage.h"
#include "targetdiagram/categoryscheme.h"
#include "targetdiagram/targetdiagram.h"

#include <span>
#include <utility>

namespace
{
struct Rule
{
    int slot;
    int condition;
};

// Rules in the order they are tried, each with its slot and condition text.
constexpr Rule kFrequency[] = {{0, 33120}, {3, 33130}, {4, 33140}, {5, 33150}, {1, 33160}, {2, 33170}, {3, 33180}};
constexpr Rule kPreference[] = {{0, 33210}, {4, 33220}, {5, 33230}, {3, 33240}, {6, 33190}};
// Without negative questions the last three take the place of the first five.
constexpr Rule kProbability[] = {{0, 33310}, {4, 33320}, {5, 33330}, {3, 33340},
                                 {6, 33190}, {7, 38210}, {9, 38220}, {8, 33190}};
constexpr Rule kPublished[] = {{0, 38110}, {4, 38120}, {5, 38130}, {3, 38140}, {6, 38150}, {10, 33190}};
} // namespace

QStringList CategoryCriteria::Lines(int scheme)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    const bool rankPositive = scheme == CategoryScheme::Frequency;
    std::pair<int, std::span<const Rule>> texts{33200, kPreference};
    if (rankPositive)
        texts = {33110, kFrequency};
    else if (scheme == CategoryScheme::Probability)
        texts = {38200, kProbability};
    else if (scheme == CategoryScheme::Published)
        texts = {38100, kPublished};

    QStringList lines{language.GetText(texts.first)};
    for (const Rule& rule : texts.second)
        lines << language.GetText(TargetDiagram::LabelId(rankPositive, rule.slot)) + QStringLiteral(": ") +
                     language.GetText(rule.condition);
    return lines;
}
