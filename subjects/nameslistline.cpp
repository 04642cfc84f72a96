#include "subjects/nameslistline.h"

#include "model/socioerror.h"
#include "model/textrules.h"
#include "subjects/personname.h"

#include <QStringList>

namespace
{
// Names, sex, note: the names may take two columns.
constexpr qsizetype kMaxColumns = 4;

bool IsSurnameFirst(int format)
{
    return format == PersonName::SurnameCommaName || format == PersonName::SurnameSpaceName ||
           format == PersonName::SurnameOnly;
}
} // namespace

bool NamesListLine::IsBlank(const QString& line)
{
    return PersonName::Trim(line).isEmpty();
}

std::optional<bool> NamesListLine::ParseSex(const QString& word)
{
    const QString key = PersonName::Trim(word).toCaseFolded();
    for (const char* female : {"f", "female", "femmina"})
        if (key == QLatin1String(female))
            return true;
    for (const char* male : {"m", "male", "maschio"})
        if (key == QLatin1String(male))
            return false;
    return std::nullopt;
}

NamesListLine NamesListLine::Parse(int format, const QString& typed, qsizetype number)
{
    // Cleaned first, so that the message shows the line as it would be
    // stored and no control character reaches it.
    const QString line = TextRules::Clean(typed, TextRules::Kind::Tabbed);
    try
    {
        NamesListLine parsed;
        QStringList columns = line.split(u'\t');
        // Spreadsheets copy empty cells at the end of a row as tabs.
        while (columns.size() > 1 && PersonName::Trim(columns.last()).isEmpty())
            columns.removeLast();
        // The second column is the sex when it reads as one: then the first
        // holds both names. No name is a lone F or M.
        const bool twoNames = columns.size() > 1 && !ParseSex(columns.at(1));
        const qsizetype rest = twoNames ? 2 : 1;
        if (columns.size() > rest + 2)
            throw SocioError(27020);
        if (twoNames)
        {
            const QString first = PersonName::Trim(columns.at(0));
            const QString second = PersonName::Trim(columns.at(1));
            const bool surnameFirst = IsSurnameFirst(format);
            parsed.surname = surnameFirst ? first : second;
            parsed.name = surnameFirst ? second : first;
        }
        else
        {
            // Said here in words of the import, not as the one-name refusal
            // of the format itself.
            const bool comma = format == PersonName::SurnameCommaName || format == PersonName::NameCommaSurname;
            const bool space = format == PersonName::SurnameSpaceName || format == PersonName::NameSpaceSurname;
            if ((comma && !columns.at(0).contains(u',')) || (space && !columns.at(0).contains(u' ')))
                throw SocioError(comma ? 27030 : 27040);
            PersonName name;
            name.FromString(format, columns.at(0));
            parsed.surname = name.Surname().ToString();
            parsed.name = name.Name().ToString();
        }
        if (columns.size() > rest && !PersonName::Trim(columns.at(rest)).isEmpty())
        {
            parsed.female = ParseSex(columns.at(rest));
            if (!parsed.female)
                throw SocioError(27010, {PersonName::Trim(columns.at(rest))});
        }
        if (columns.size() > rest + 1)
            parsed.note = PersonName::Trim(columns.at(rest + 1));
        return parsed;
    }
    catch (const SocioError& reason)
    {
        QString shown = line;
        shown.replace(u'\t', QStringLiteral(" \u2192 "));
        throw SocioError(27000, {int(number), shown, reason.Message()});
    }
}
