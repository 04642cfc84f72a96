#include "document/namesimport.h"

#include "document/grouprecord.h"
#include "document/personalcodes.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"

#include <algorithm>

namespace
{
// A line lists at most this many entries; the rest are counted.
constexpr qsizetype kMaxListed = 10;

QString FullName(const QString& surname, const QString& name, bool surnameFirst)
{
    return PersonName::Trim(surnameFirst ? surname + u' ' + name : name + u' ' + surname);
}

QString Joined(const QStringList& entries)
{
    QStringList shown = entries.mid(0, kMaxListed);
    if (entries.size() > kMaxListed)
        shown << InterfaceLanguage::Active().GetMessage(26570, {int(entries.size() - kMaxListed)});
    return shown.join(QStringLiteral(", "));
}

// "3–10 → 4–11": runs of subjects that keep their order take one entry.
QString Runs(const QList<NamesImport::Move>& moves)
{
    QStringList runs;
    for (qsizetype k = 0; k < moves.size();)
    {
        qsizetype end = k + 1;
        while (end < moves.size() && moves[end].first == moves[end - 1].first + 1 &&
               moves[end].second == moves[end - 1].second + 1)
            ++end;
        const NamesImport::Move first = moves[k];
        const NamesImport::Move last = moves[end - 1];
        runs << (end - k == 1 ? QStringLiteral("%1 \u2192 %2").arg(first.first).arg(first.second)
                              : QStringLiteral("%1\u2013%2 \u2192 %3\u2013%4")
                                    .arg(first.first)
                                    .arg(last.first)
                                    .arg(first.second)
                                    .arg(last.second));
        k = end;
    }
    return Joined(runs);
}

template <class Pairs> QStringList Numbered(const Pairs& entries, const char* format)
{
    QStringList texts;
    for (const auto& [number, name] : entries)
        texts << QString::fromUtf8(format).arg(number).arg(name);
    return texts;
}
} // namespace

NamesImport::NamesImport(const SociometricTest& test, int format, const QStringList& lines)
{
    SocioError::Guard("DNamesImport::DNamesImport()",
                      [&]
                      {
                          const SubjectList& list = test.subjects.List();
                          const ChoiceMatrix& choices = test.choices;
                          lines_ = SubjectList::ReadMemo(format, lines);
                          origin = list.MatchMemo(lines_);
                          from = list.GetSize();
                          to = qint32(lines_.size());
                          const bool surnameFirst = test.answers.subjectsSort.IsSurnameName();

                          // What every subject holds that names it by number, counted from 1.
                          std::vector<qint32> given(std::size_t(from) + 1, 0);
                          std::vector<qint32> received(std::size_t(from) + 1, 0);
                          std::vector<qint32> target(std::size_t(from) + 1, 0); // the number after, 0 when removed
                          for (std::size_t k = 0; k < origin.size(); ++k)
                              if (origin[k] >= 0)
                                  target[std::size_t(origin[k]) + 1] = qint32(k) + 1;
                          for (qint32 q = 1; q <= choices.QuesCount(); ++q)
                              for (qint32 r = 1; r <= choices.AnswerCount(); ++r)
                                  for (qint32 s = 1; s <= std::min(from, choices.SubjectCount()); ++s)
                                  {
                                      const qint32 chosen = choices.GetChoices(q, r, s);
                                      if (!ChoiceMatrix::IsChoice(chosen) || chosen > from)
                                          continue;
                                      ++given[std::size_t(s)];
                                      ++received[std::size_t(chosen)];
                                      if (target[std::size_t(s)] == 0 || target[std::size_t(chosen)] == 0)
                                          ++lostAnswers;
                                  }
                          const SociogramPins pins = test.Pins();
                          const GroupSettings groups = GroupRecord::Load(test);
                          std::vector<bool> paired(std::size_t(from) + 1, false);
                          for (const auto* pairs : {&groups.together, &groups.apart})
                              for (const auto& [a, b] : *pairs)
                              {
                                  paired[std::size_t(a)] = paired[std::size_t(b)] = true;
                                  if (target[std::size_t(a)] == 0 || target[std::size_t(b)] == 0)
                                      ++lostPairs;
                              }
                          // Whether a subject holds anything a user entered; a subject
                          // without is an empty row, whatever becomes of it.
                          const auto entered = [&](qint32 s)
                          {
                              const SubjectRecord& subject = list.GetSelected(s - 1);
                              return subject.name.IsFilled() || subject.note.HasText() || !subject.sex.IsFemale() ||
                                     given[std::size_t(s)] > 0 || received[std::size_t(s)] > 0 || pins.Is(true, s) ||
                                     pins.Is(false, s) || paired[std::size_t(s)];
                          };

                          for (std::size_t k = 0; k < lines_.size(); ++k)
                          {
                              const NamesListLine& line = lines_[k];
                              const qint32 number = qint32(k) + 1;
                              const QString name = FullName(line.surname, line.name, surnameFirst);
                              if (line.female)
                                  ++sexLines;
                              if (line.note)
                                  ++noteLines;
                              const qint32 s = origin[k] + 1;
                              if (s == 0 || !entered(s))
                              {
                                  added << std::pair(number, name);
                                  continue;
                              }
                              const SubjectRecord& subject = list.GetSelected(s - 1);
                              if (subject.name.IsFilled())
                              {
                                  ++matched;
                                  if (subject.name.Surname().ToString() != line.surname ||
                                      subject.name.Name().ToString() != line.name)
                                      respelled << std::pair(subject.name.ToString(surnameFirst), name);
                              }
                              else
                                  unnamedTaken << std::pair(s, name);
                              if (s != number)
                                  moved << Move(s, number);
                              if (line.female && *line.female != subject.sex.IsFemale())
                                  sexChanged << name;
                              if (line.note && subject.note.HasText() && *line.note != subject.note.ToString())
                                  noteReplaced << name;
                          }
                          for (qint32 s = 1; s <= from; ++s)
                              if (target[std::size_t(s)] == 0 && entered(s))
                                  removed << Removed{s, list.GetSelected(s - 1).name.ToString(surnameFirst),
                                                     given[std::size_t(s)], received[std::size_t(s)]};
                      });
}

QString NamesImport::Question() const
{
    if (moved.isEmpty() && respelled.isEmpty() && sexChanged.isEmpty() && noteReplaced.isEmpty() && removed.isEmpty())
        return {};
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines{language.GetMessage(26700, {to, from})};
    if (matched > 0)
        lines << language.GetMessage(26710, {matched});
    if (!moved.isEmpty())
        lines << language.GetMessage(26715, {int(moved.size()), Runs(moved)});
    if (!unnamedTaken.isEmpty())
        lines << language.GetMessage(26730, {int(unnamedTaken.size()), Joined(Numbered(unnamedTaken, "%1 \u2192 %2"))});
    if (!respelled.isEmpty())
        lines << language.GetMessage(26740, {int(respelled.size()), Joined(Numbered(respelled, "%1 \u2192 %2"))});
    if (!added.isEmpty())
        lines << language.GetMessage(26720, {int(added.size()), Joined(Numbered(added, "%1 %2"))});
    lines << (sexLines == 0 ? language.GetText(37110) : language.GetMessage(37120, {sexLines}));
    if (!sexChanged.isEmpty())
        lines << language.GetMessage(37130, {int(sexChanged.size()), Joined(sexChanged)});
    lines << (noteLines == 0 ? language.GetText(37140) : language.GetMessage(37150, {noteLines}));
    if (!noteReplaced.isEmpty())
        lines << language.GetMessage(37160, {int(noteReplaced.size()), Joined(noteReplaced)});
    if (!removed.isEmpty())
    {
        lines << language.GetMessage(26750, {int(removed.size()), lostAnswers});
        for (qsizetype k = 0; k < removed.size() && k < kMaxListed; ++k)
        {
            const Removed& item = removed[k];
            lines << (item.name.isEmpty()
                          ? language.GetMessage(37100, {item.number, item.given, item.received})
                          : language.GetMessage(26760, {item.number, item.name, item.given, item.received}));
        }
        if (removed.size() > kMaxListed)
            lines << language.GetMessage(26570, {int(removed.size() - kMaxListed)});
        if (lostPairs > 0)
            lines << language.GetMessage(37170, {lostPairs});
    }
    return lines.join(u'\n') + QStringLiteral("\n\n") + language.GetText(26990);
}

void NamesImport::Apply(SociometricTest& test) const
{
    SocioError::Guard(
        "DNamesImport::Apply()",
        [&]
        {
            SubjectList& list = test.subjects.List();
            ChoiceMatrix& choices = test.choices;
            // The plan fits only the subjects it was made on.
            if (list.GetSize() != from || choices.SubjectCount() != from)
                throw SocioError(50020, {"DNamesImport::Apply()"});
            // Taken before the list changes: shrinking it clears the choices
            // of the numbers that go, and the records are read against it.
            const qint32 questions = choices.QuesCount();
            const qint32 ranks = choices.AnswerCount();
            std::vector<qint32> cells;
            cells.reserve(std::size_t(questions) * std::size_t(ranks) * std::size_t(from));
            for (qint32 q = 1; q <= questions; ++q)
                for (qint32 r = 1; r <= ranks; ++r)
                    for (qint32 s = 1; s <= from; ++s)
                        cells.push_back(choices.GetChoices(q, r, s));
            const SociogramPins pins = test.Pins();
            const bool hasCodes = test.tags.Get(PersonalCodes::kTag).has_value();
            const QStringList codes = PersonalCodes::Load(test.tags, from);
            const bool hasGroups = test.tags.Get(GroupRecord::kTag).has_value();
            GroupSettings groups = GroupRecord::Load(test);
            std::vector<qint32> target(std::size_t(from) + 1, 0);
            for (std::size_t k = 0; k < origin.size(); ++k)
                if (origin[k] >= 0)
                    target[std::size_t(origin[k]) + 1] = qint32(k) + 1;

            list.FromMemo(lines_, origin);

            const auto renumbered = [&](qint32 value)
            {
                if (!ChoiceMatrix::IsChoice(value))
                    return value;
                return value <= from ? target[std::size_t(value)] : 0;
            };
            for (qint32 q = 1; q <= questions; ++q)
                for (qint32 r = 1; r <= ranks; ++r)
                    for (qint32 k = 1; k <= to; ++k)
                    {
                        const qint32 s = origin[std::size_t(k) - 1] + 1;
                        const qint32 value =
                            s == 0 ? 0
                                   : renumbered(cells[(std::size_t(q - 1) * std::size_t(ranks) + std::size_t(r - 1)) *
                                                          std::size_t(from) +
                                                      std::size_t(s - 1)]);
                        choices.SetChoices(q, r, k, value);
                    }

            SociogramPins kept;
            for (qint32 k = 1; k <= to; ++k)
            {
                const qint32 s = origin[std::size_t(k) - 1] + 1;
                for (const bool acceptance : {true, false})
                    kept.Set(acceptance, k, s > 0 && pins.Is(acceptance, s));
            }
            if (!(kept == pins))
                test.SetPins(kept, true);

            // A code stays with its pupil, who may hold it on paper; a pupil
            // who comes gets a new one, never the code of one who went.
            if (hasCodes)
            {
                QStringList carried;
                for (qint32 k = 1; k <= to; ++k)
                {
                    const qint32 s = origin[std::size_t(k) - 1] + 1;
                    carried.append(s > 0 ? codes[s - 1] : QString());
                }
                PersonalCodes::Store(test.tags, PersonalCodes::Completed(carried, codes), true);
            }

            if (hasGroups)
            {
                for (auto* pairs : {&groups.together, &groups.apart})
                    for (auto& [a, b] : *pairs)
                    {
                        a = target[std::size_t(a)];
                        b = target[std::size_t(b)];
                    }
                groups.Clean(to);
                GroupRecord::Store(test, groups, true);
            }
        });
}
