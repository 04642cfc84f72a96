#include "targetdiagram/categorytable.h"

#include "answers/choicematrix.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "picture/analysisdata.h"
#include "subjects/testsubjects.h"
#include "targetdiagram/categorycriteria.h"

namespace
{
constexpr int kSchemeIds[CategoryScheme::kSchemes] = {33470, 33480, 33490, 38070};
} // namespace

std::vector<CategoryTable::Row> CategoryTable::Rows(const TargetDiagram& target, std::optional<QString>* noSpread)
{
    return SocioError::Guard(
        "DGraphTarTable::Rows()",
        [&]
        {
            target.Data().Choices().Verify();
            const SubjectList& subjects = target.Data().Subject().List();
            const TargetDiagram::Counts counts = target.Count(subjects);
            std::optional<std::vector<TargetDiagram::Score>> scores =
                TargetDiagram::TryStandardise(counts.acceptances, counts.rejections);
            if (noSpread)
            {
                noSpread->reset();
                if (!scores)
                {
                    try
                    {
                        TargetDiagram::Standardise(counts.acceptances, counts.rejections);
                    }
                    catch (const SocioError& e)
                    {
                        *noSpread = e.Message();
                    }
                }
            }
            const std::vector<int> frequency = TargetDiagram::Slots(CategoryScheme::Frequency, counts);
            const std::vector<int> probability = TargetDiagram::Slots(CategoryScheme::Probability, counts);
            const std::optional<std::vector<TargetDiagram::Standing>> standings =
                scores ? TargetDiagram::TryStandardiseAgain(*scores) : std::nullopt;

            std::vector<Row> rows;
            rows.reserve(subjects.Get().size());
            for (std::size_t i = 0; i < subjects.Get().size(); ++i)
            {
                const SubjectRecord& s = subjects.Get()[i];
                Row row;
                row.id = s.id.GetValue();
                row.surname = s.name.Surname().ToString();
                row.name = s.name.Name().ToString();
                row.acceptances = counts.acceptances[i];
                row.rejections = counts.rejections[i];
                row.slots = {frequency[i], kNone, probability[i], kNone};
                if (scores)
                {
                    row.score = (*scores)[i];
                    row.slots[CategoryScheme::Preference] = TargetDiagram::PreferenceSlot(row.score->zA, row.score->zR);
                }
                if (standings)
                {
                    row.standing = (*standings)[i];
                    row.slots[CategoryScheme::Published] =
                        TargetDiagram::PublishedSlot(*row.score, *row.standing, row.acceptances);
                }
                // Unclassified places nobody, as no category does.
                for (const int slot : row.slots)
                    if (slot != kNone && slot != TargetDiagram::kUnclassified && slot != row.slots[0])
                        row.differs = true;
                rows.push_back(std::move(row));
            }
            return rows;
        });
}

QString CategoryTable::Label(int scheme, int slot)
{
    if (slot == kNone)
        return QString();
    return InterfaceLanguage::Active().GetText(TargetDiagram::LabelId(scheme == CategoryScheme::Frequency, slot));
}

QString CategoryTable::Letter(int scheme, int slot)
{
    return Label(scheme, slot).left(1);
}

int CategoryTable::StoredScheme(const TargetDiagram& target)
{
    const CategoryScheme& scheme = target.scheme;
    if (scheme.IsRankPositive())
        return CategoryScheme::Frequency;
    if (scheme.IsPublished())
        return CategoryScheme::Published;
    return scheme.IsProbability() ? CategoryScheme::Probability : CategoryScheme::Preference;
}

QString CategoryTable::SchemeName(int scheme)
{
    return InterfaceLanguage::Active().GetText(kSchemeIds[scheme]);
}

QStringList CategoryTable::Header()
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList header;
    for (const int id : {25200, 25210, 25220, 33410, 33420, 33430, 33440, 33450, 33460, kSchemeIds[0], kSchemeIds[1],
                         kSchemeIds[2], 38080, 38090, kSchemeIds[3]})
        header << language.GetText(id);
    return header;
}

QStringList CategoryTable::Cells(const Row& row, const CsvFormat::Options& options)
{
    const auto decimal = [&](double value) { return CsvFormat::Number(value, 2, options); };
    QStringList cells{QString::number(row.id), row.surname, row.name, QString::number(row.acceptances),
                      QString::number(row.rejections)};
    if (row.score)
        cells << decimal(row.score->zA) << decimal(row.score->zR) << decimal(row.score->zA - row.score->zR)
              << decimal(row.score->zA + row.score->zR);
    else
        cells << QString() << QString() << QString() << QString();
    for (const int scheme : {CategoryScheme::Frequency, CategoryScheme::Preference, CategoryScheme::Probability})
        cells << Letter(scheme, row.slots[std::size_t(scheme)]);
    if (row.standing)
        cells << decimal(row.standing->zSP) << decimal(row.standing->zSI);
    else
        cells << QString() << QString();
    cells << Letter(CategoryScheme::Published, row.slots[CategoryScheme::Published]);
    return cells;
}

QString CategoryTable::Text(const std::vector<Row>& rows)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines;
    for (int scheme = 0; scheme < CategoryScheme::kSchemes; ++scheme)
        lines << language.GetText(kSchemeIds[scheme]) << CategoryCriteria::Lines(scheme) << QString();
    lines << CsvFormat::ClipboardLine(Header() << language.GetText(33500));
    for (const Row& row : rows)
        lines << CsvFormat::ClipboardLine(Cells(row) << (row.differs ? QStringLiteral("*") : QString()));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList CategoryTable::CsvLines(const std::vector<Row>& rows, const CsvFormat::Options& options)
{
    QStringList lines{CsvFormat::Line(Header(), options)};
    for (const Row& row : rows)
        lines << CsvFormat::Line(Cells(row, options), options);
    return lines;
}
