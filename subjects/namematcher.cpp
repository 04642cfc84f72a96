#include "subjects/namematcher.h"

#include "subjects/subjectrecord.h"

#include <algorithm>

namespace
{
// The subject's own name written both ways; one key when a part is empty.
QList<QString> KeysOf(const SubjectRecord& subject)
{
    const QString first = NameMatcher::Key(subject.name.ToString(true));
    const QString second = NameMatcher::Key(subject.name.ToString(false));
    if (first.isEmpty())
        return {};
    return first == second ? QList<QString>{first} : QList<QString>{first, second};
}
} // namespace

NameMatcher::NameMatcher(const std::vector<SubjectRecord>& subjects, qint32 count)
    : count_(count < 0 ? qint32(subjects.size()) : std::min(count, qint32(subjects.size())))
{
    for (qint32 i = 0; i < count_; ++i)
        for (const QString& key : KeysOf(subjects[std::size_t(i)]))
        {
            QList<qint32>& owners = keys_[key];
            if (!owners.contains(i))
                owners << i;
        }
}

QString NameMatcher::Key(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    bool blank = false;
    for (const QChar c : decomposed)
    {
        // Accents are the marks the decomposition set apart: "Nicolò" is "Nicolo".
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining ||
            c.category() == QChar::Mark_Enclosing)
            continue;
        if (c.isSpace() || c == u',' || c.category() == QChar::Other_Control)
        {
            blank = !key.isEmpty();
            continue;
        }
        if (blank)
            key += u' ';
        blank = false;
        key += (c == QChar(0x2019) || c == QChar(0x2018) || c == u'`') ? QChar(u'\'') : c;
    }
    return key.toCaseFolded();
}

NameMatcher::Result NameMatcher::Match(const QString& written, bool numbers) const
{
    Result result;
    if (numbers)
    {
        bool isNumber = false;
        const qint32 number = written.trimmed().toInt(&isNumber);
        if (isNumber)
        {
            if (number >= 1 && number <= count_)
            {
                result.kind = Kind::Matched;
                result.index = number - 1;
            }
            return result;
        }
    }
    const auto found = keys_.constFind(Key(written));
    if (found == keys_.constEnd())
        return result;
    if (found->size() == 1)
    {
        result.kind = Kind::Matched;
        result.index = found->first();
    }
    else
    {
        result.kind = Kind::Ambiguous;
        result.candidates = *found;
    }
    return result;
}

QList<NameMatcher::Result> NameMatcher::MatchAll(const std::vector<SubjectRecord>& others) const
{
    QList<Result> results;
    results.reserve(qsizetype(others.size()));
    for (const SubjectRecord& other : others)
        results << Match(other.name.ToString(true));
    return results;
}
