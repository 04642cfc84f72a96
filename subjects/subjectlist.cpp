#include "subjects/subjectlist.h"
#include "subjects/namematcher.h"
#include "subjects/nameslistline.h"

#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "model/socioerror.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace
{
bool IsValidSize(qint32 n)
{
    return n >= SubjectList::kMinSubjects && n <= SubjectList::kMaxSubjects;
}

SocioError SizeError()
{
    return SocioError(50070, {SubjectList::kMinSubjects, SubjectList::kMaxSubjects});
}

} // namespace

SubjectList::SubjectList(Resize resize) : resize_(std::move(resize))
{
    Default();
}

void SubjectList::Default()
{
    SocioError::Guard("DSubjList::Default()", [&] { SetSize(kDefaultSubjects, false); });
}

void SubjectList::SetSize(qint32 n, bool byUser)
{
    SocioError::Guard("DSubjList::SetSize()",
                      [&]
                      {
                          // Identifiers beyond 100 are not subjects for the rest of the test,
                          // and an empty list has nobody to answer.
                          if (!IsValidSize(n))
                              throw SizeError();
                          if (!byUser)
                              subjects_.clear();
                          count_.SetValue(n, byUser);
                          subjects_.resize(std::size_t(n));
                          resize_(n);
                          SetId();
                      });
}

void SubjectList::SetSize(const QString& text)
{
    SocioError::Guard("DSubjList::SetSize()",
                      [&]
                      {
                          bool ok = false;
                          qint32 n = text.trimmed().toInt(&ok);
                          if (!ok)
                              n = -1;
                          if (!IsValidSize(n))
                              throw SizeError();
                          SetSize(n, true);
                      });
}

void SubjectList::SetId()
{
    for (std::size_t k = 0; k < subjects_.size(); ++k)
        subjects_[k].id.SetValue(qint32(k) + 1, false);
}

SubjectRecord& SubjectList::GetSelected(qint32 index)
{
    if (index < 0 || std::size_t(index) >= subjects_.size())
        throw SocioError(50020, {"DSubjList::GetSelected()"});
    return subjects_[std::size_t(index)];
}

const SubjectRecord& SubjectList::GetSelected(qint32 index) const
{
    return const_cast<SubjectList*>(this)->GetSelected(index);
}

qint32 SubjectList::GetSelected(const QString& name, bool surnameFirst) const
{
    return SocioError::Guard("DSubjList::GetSelected()",
                             [&]
                             {
                                 for (const SubjectRecord& subject : subjects_)
                                     if (subject.name.ToString(surnameFirst) == name)
                                         return subject.id.GetValue();
                                 return qint32(0);
                             });
}

bool SubjectList::IsChangedByUser() const
{
    return count_.IsChangedByUser() ||
           std::any_of(subjects_.begin(), subjects_.end(), [](const SubjectRecord& s) { return s.IsChangedByUser(); });
}

QList<QStringList> SubjectList::ListAllRows() const
{
    return SocioError::Guard("DSubjList::DrawListAll()",
                             [&]
                             {
                                 QList<QStringList> rows;
                                 rows.reserve(qsizetype(subjects_.size()));
                                 for (const SubjectRecord& s : subjects_)
                                     rows.append({QString::number(s.id.GetValue()), s.name.Surname().ToString(),
                                                  s.name.Name().ToString(), s.sex.ToString(), s.note.ToString()});
                                 return rows;
                             });
}

QList<QStringList> SubjectList::ListSelectionRows(const std::function<QString(qint32 subject)>& summary) const
{
    return SocioError::Guard("DSubjList::DrawListSel()",
                             [&]
                             {
                                 QList<QStringList> rows;
                                 rows.reserve(qsizetype(subjects_.size()));
                                 for (std::size_t k = 0; k < subjects_.size(); ++k)
                                 {
                                     const SubjectRecord& s = subjects_[k];
                                     const qint32 number = qint32(k) + 1;
                                     rows.append({QString::number(number), s.name.Surname().ToString(),
                                                  s.name.Name().ToString(), summary(number)});
                                 }
                                 return rows;
                             });
}

QString SubjectList::SummaryText() const
{
    return SocioError::Guard(
        "DSubjList::DrawSummary()",
        [&]
        {
            const qint32 females = qint32(std::count_if(subjects_.begin(), subjects_.end(),
                                                        [](const SubjectRecord& s) { return s.sex.IsFemale(); }));
            const qint32 count = GetSize();
            return InterfaceLanguage::Active().GetMessage(12010, {count, females, count - females});
        });
}

void SubjectList::SortNames(QStringList& names)
{
    // The interface language, not the system locale, decides: under the C
    // locale a plain comparison would put every accented name after "Z".
    const QLocale locale = InterfaceLanguage::Active().IsItalian() ? QLocale(QLocale::Italian, QLocale::Italy)
                                                                   : QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

QStringList SubjectList::NameTexts(bool surnameFirst) const
{
    return SocioError::Guard("DSubjList::DrawAppels()",
                             [&]
                             {
                                 QStringList names;
                                 for (const SubjectRecord& s : subjects_)
                                     if (s.name.IsFilled())
                                         names.append(s.name.ToString(surnameFirst));
                                 SortNames(names);
                                 names.prepend(InterfaceLanguage::Active().GetText(12250));
                                 return names;
                             });
}

std::vector<NamesListLine> SubjectList::ReadMemo(int format, const QStringList& lines)
{
    return SocioError::Guard("DSubjList::ReadMemo()",
                             [&]
                             {
                                 if (format < 0 || format >= PersonName::kFormats)
                                     throw SocioError(50020, {"DSubjElemAppe::FromString()"});
                                 std::vector<NamesListLine> parsed;
                                 for (qsizetype k = 0; k < lines.size(); ++k)
                                     if (!NamesListLine::IsBlank(lines.at(k)))
                                         parsed.push_back(NamesListLine::Parse(format, lines.at(k), k + 1));
                                 const std::size_t count = parsed.size();
                                 if (count < std::size_t(kMinSubjects) || count > std::size_t(kMaxSubjects))
                                     throw SizeError();
                                 return parsed;
                             });
}

std::vector<qint32> SubjectList::MatchMemo(const std::vector<NamesListLine>& lines) const
{
    return SocioError::Guard(
        "DSubjList::MatchMemo()",
        [&]
        {
            const qint32 count = GetSize();
            const NameMatcher matcher(subjects_, count);
            std::vector<qint32> origin(lines.size(), -1);
            std::vector<bool> taken(std::size_t(count), false);
            std::vector<QString> written;
            written.reserve(lines.size());
            for (const NamesListLine& line : lines)
                written.push_back(PersonName::Trim(line.surname + u' ' + line.name));
            // First the names written in the subject's own order, then in either:
            // "Anna Rossi" and "Rossi Anna" in one class each keep their own.
            for (const bool sameOrder : {true, false})
                for (std::size_t k = 0; k < lines.size(); ++k)
                {
                    if (origin[k] >= 0)
                        continue;
                    const NameMatcher::Result found = matcher.Match(written[k]);
                    const QList<qint32> candidates =
                        found.kind == NameMatcher::Kind::Matched ? QList<qint32>{found.index} : found.candidates;
                    const QString key = NameMatcher::Key(written[k]);
                    for (const qint32 c : candidates)
                    {
                        if (taken[std::size_t(c)] ||
                            (sameOrder && NameMatcher::Key(subjects_[std::size_t(c)].name.ToString(true)) != key))
                            continue;
                        origin[k] = c;
                        taken[std::size_t(c)] = true;
                        break;
                    }
                }
            // A subject without a name is a place kept for whoever comes: typed
            // answers by number wait there for the names.
            std::size_t next = 0;
            for (std::size_t k = 0; k < lines.size(); ++k)
            {
                if (origin[k] >= 0)
                    continue;
                while (next < std::size_t(count) && (taken[next] || subjects_[next].name.IsFilled()))
                    ++next;
                if (next == std::size_t(count))
                    break;
                origin[k] = qint32(next);
                taken[next] = true;
            }
            return origin;
        });
}

void SubjectList::FromMemo(const std::vector<NamesListLine>& lines, const std::vector<qint32>& origin)
{
    SocioError::Guard("DSubjList::FromMemo()",
                      [&]
                      {
                          const qint32 count = GetSize();
                          const std::size_t n = lines.size();
                          std::vector<bool> used(std::size_t(count), false);
                          if (origin.size() != n || n < std::size_t(kMinSubjects) || n > std::size_t(kMaxSubjects))
                              throw SocioError(50020, {"DSubjList::FromMemo()"});
                          for (const qint32 from : origin)
                          {
                              if (from < -1 || from >= count || (from >= 0 && used[std::size_t(from)]))
                                  throw SocioError(50020, {"DSubjList::FromMemo()"});
                              if (from >= 0)
                                  used[std::size_t(from)] = true;
                          }
                          std::vector<SubjectRecord> next;
                          next.reserve(n);
                          for (const qint32 from : origin)
                              next.push_back(from >= 0 ? subjects_[std::size_t(from)] : SubjectRecord());
                          SetSize(qint32(n), true);
                          for (std::size_t k = 0; k < n; ++k)
                          {
                              SubjectRecord& subject = subjects_[k];
                              subject = std::move(next[k]);
                              // The box is drawn again with the names as written now.
                              subject.box.picture = QImage();
                              subject.name.Surname().UserUpdate(lines[k].surname);
                              subject.name.Name().UserUpdate(lines[k].name);
                              if (lines[k].female)
                                  subject.sex.SetValue(*lines[k].female ? 0 : 1, true);
                              if (lines[k].note)
                                  subject.note.UserUpdate(*lines[k].note);
                          }
                          SetId();
                          // Records moved to other numbers carry their own change states:
                          // the list as a whole is what changed.
                          MarkChangedByUser();
                      });
}

QStringList SubjectList::MemoLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    QStringList lines = normalized.split(u'\n');
    if (normalized.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

void SubjectList::ToFile(FileStream& stream)
{
    SocioError::Guard("DSubjList::ToFile()",
                      [&]
                      {
                          count_.ToFile(stream);
                          for (SubjectRecord& s : subjects_)
                              s.ToFile(stream);
                      });
}

void SubjectList::FromFile(FileStream& stream)
{
    SocioError::Guard("DSubjList::FromFile()",
                      [&]
                      {
                          StoredInt32 count;
                          count.FromFile(stream);
                          // A damaged or foreign file; such a count would otherwise allocate
                          // at will or make identifiers no other part accepts.
                          if (!IsValidSize(count.GetValue()))
                              throw SocioError(60020, {stream.Path()});
                          SetSize(count.GetValue(), false);
                          for (SubjectRecord& s : subjects_)
                              s.FromFile(stream);
                      });
}

void SubjectList::TakeData(const SubjectList& other)
{
    SocioError::Guard("DSubjList::TakeData()",
                      [&]
                      {
                          count_ = other.count_;
                          subjects_ = other.subjects_;
                      });
}
