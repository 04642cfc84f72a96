#include "document/dataloss.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"

#include <QStringList>

namespace
{
// A dialog lists at most this many removed entries; the rest are counted.
constexpr qsizetype kMaxListed = 10;

// The number in the user's text; -1 when it is none.
qint32 Number(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Calls visit(question, rank, subject, value) for every cell of the matrix
// that holds a choice, all counted from 1.
template <class F> void ForEachChoice(const ChoiceMatrix& choices, F&& visit)
{
    for (qint32 q = 1; q <= choices.QuesCount(); ++q)
        for (qint32 r = 1; r <= choices.AnswerCount(); ++r)
            for (qint32 s = 1; s <= choices.SubjectCount(); ++s)
            {
                const qint32 value = choices.GetChoices(q, r, s);
                if (ChoiceMatrix::IsChoice(value))
                    visit(q, r, s, value);
            }
}

// A count typed by the user: fill runs only for a number the setter takes
// that is below the count now; anything else removes nothing.
template <class F>
DataLoss Lowering(const char* module, DataLoss::Kind kind, qint32 from, qint32 min, const QString& text, F&& fill)
{
    return SocioError::Guard(module,
                             [&]
                             {
                                 DataLoss loss;
                                 loss.kind = kind;
                                 loss.from = from;
                                 loss.to = Number(text);
                                 if (loss.to >= min && loss.to < from)
                                     fill(loss);
                                 // What stays is told only for imports.
                                 loss.keptAnswers = 0;
                                 return loss;
                             });
}

bool SurnameFirst(const SociometricTest& test)
{
    return test.answers.subjectsSort.IsSurnameName();
}

bool HasData(const SubjectRecord& subject)
{
    return subject.name.IsFilled() || subject.note.HasText();
}

bool SameNames(const SubjectRecord& a, const SubjectRecord& b)
{
    return a.name.Surname().ToString() == b.name.Surname().ToString() &&
           a.name.Name().ToString() == b.name.Name().ToString();
}

QString Lines(const QStringList& lines)
{
    return lines.join(u'\n') + QStringLiteral("\n\n") + InterfaceLanguage::Active().GetText(26990);
}

// The removed entries as lines: at most kMaxListed, then how many more.
void AddItems(QStringList& lines, const QList<DataLoss::Item>& items, int withLabel, int withoutLabel)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    for (qsizetype k = 0; k < items.size() && k < kMaxListed; ++k)
    {
        const DataLoss::Item& item = items[k];
        lines << (item.label.isEmpty() ? language.GetMessage(withoutLabel, {item.number, item.answers})
                                       : language.GetMessage(withLabel, {item.number, item.label, item.answers}));
    }
    if (items.size() > kMaxListed)
        lines << language.GetMessage(26570, {int(items.size() - kMaxListed)});
}
} // namespace

void DataLoss::DropQuestions(const SociometricTest& test, qint32 count)
{
    const ChoiceMatrix& choices = test.choices;
    const QuestionList& list = test.questions.List();
    QList<qint32> given(list.GetSize() + 1, 0);
    ForEachChoice(choices,
                  [&](qint32 q, qint32, qint32, qint32)
                  {
                      if (q > count)
                      {
                          ++answers;
                          if (q < given.size())
                              ++given[q];
                      }
                      else
                          ++keptAnswers;
                  });
    for (qint32 q = count + 1; q <= list.GetSize(); ++q)
    {
        const QString text = list.GetSelected(q - 1).text.ToString();
        if (!text.isEmpty() || given[q] > 0)
            dropped << Item{q, text, given[q]};
    }
}

void DataLoss::DropSubjects(const SociometricTest& test, qint32 count)
{
    const SubjectList& list = test.subjects.List();
    // An answer goes with the removed subject that gave it, or else with the
    // removed subject it names.
    QList<qint32> lost(list.GetSize() + 1, 0);
    ForEachChoice(test.choices,
                  [&](qint32, qint32, qint32 s, qint32 value)
                  {
                      const qint32 owner = s > count ? s : value > count ? value : 0;
                      if (owner == 0)
                          ++keptAnswers;
                      else
                      {
                          ++answers;
                          if (owner < lost.size())
                              ++lost[owner];
                      }
                  });
    for (qint32 s = count + 1; s <= list.GetSize(); ++s)
    {
        const SubjectRecord& subject = list.GetSelected(s - 1);
        if (HasData(subject) || lost[s] > 0)
            dropped << Item{s, subject.name.ToString(SurnameFirst(test)), lost[s]};
    }
}

DataLoss DataLoss::QuestionCount(const SociometricTest& test, const QString& text)
{
    return Lowering("DDataLoss::QuestionCount()", Kind::QuestionCount, test.questions.List().GetSize(),
                    QuestionList::kMin, text, [&](DataLoss& loss) { loss.DropQuestions(test, loss.to); });
}

DataLoss DataLoss::AnswerCount(const SociometricTest& test, const QString& text)
{
    return Lowering("DDataLoss::AnswerCount()", Kind::AnswerCount, test.answers.number.GetValue(),
                    AnswersPerQuestion::kMin, text,
                    [&](DataLoss& loss)
                    {
                        ForEachChoice(test.choices,
                                      [&](qint32, qint32 r, qint32, qint32)
                                      {
                                          if (r > loss.to)
                                              ++loss.answers;
                                      });
                    });
}

DataLoss DataLoss::SubjectCount(const SociometricTest& test, const QString& text)
{
    return Lowering("DDataLoss::SubjectCount()", Kind::SubjectCount, test.subjects.Count(), SubjectList::kMinSubjects,
                    text, [&](DataLoss& loss) { loss.DropSubjects(test, loss.to); });
}

DataLoss DataLoss::QuestionImport(const SociometricTest& test, const QString& path, SociometricTest& imported)
{
    return SocioError::Guard("DDataLoss::QuestionImport()",
                             [&]
                             {
                                 imported.file.ReadOnlyQuestions(path);
                                 const QuestionList& now = test.questions.List();
                                 const QuestionList& next = imported.questions.List();
                                 DataLoss loss;
                                 loss.kind = Kind::QuestionImport;
                                 loss.path = path;
                                 loss.from = now.GetSize();
                                 loss.to = next.GetSize();
                                 loss.DropQuestions(test, loss.to);
                                 for (qint32 q = 0; q < qMin(loss.from, loss.to); ++q)
                                 {
                                     const QuestionRecord& old = now.GetSelected(q);
                                     const QuestionRecord& replacement = next.GetSelected(q);
                                     if (old.text.HasText() && (old.text.ToString() != replacement.text.ToString() ||
                                                                old.type.IsPositive() != replacement.type.IsPositive()))
                                         ++loss.replaced;
                                 }
                                 return loss;
                             });
}

DataLoss DataLoss::SubjectImport(const SociometricTest& test, const QString& path, SociometricTest& imported)
{
    return SocioError::Guard("DDataLoss::SubjectImport()",
                             [&]
                             {
                                 imported.file.ReadOnlySubjects(path);
                                 const SubjectList& now = test.subjects.List();
                                 const SubjectList& next = imported.subjects.List();
                                 DataLoss loss;
                                 loss.kind = Kind::SubjectImport;
                                 loss.path = path;
                                 loss.from = now.GetSize();
                                 loss.to = next.GetSize();
                                 loss.DropSubjects(test, loss.to);
                                 for (qint32 s = 0; s < qMin(loss.from, loss.to); ++s)
                                 {
                                     const SubjectRecord& old = now.GetSelected(s);
                                     const SubjectRecord& replacement = next.GetSelected(s);
                                     if (HasData(old) && (!SameNames(old, replacement) ||
                                                          old.note.ToString() != replacement.note.ToString() ||
                                                          old.sex.IsFemale() != replacement.sex.IsFemale()))
                                         ++loss.replaced;
                                 }
                                 const QString description = test.subjects.Description().ToString();
                                 loss.descriptionReplaced = !description.isEmpty() &&
                                                            description != imported.subjects.Description().ToString();
                                 return loss;
                             });
}

QString DataLoss::Question() const
{
    if (IsEmpty())
        return {};
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList lines;
    const qint32 kept = qMin(from, to);
    switch (kind)
    {
    case Kind::QuestionCount:
        lines << language.GetMessage(26500, {from, to, answers});
        AddItems(lines, dropped, 26510, 26520);
        break;
    case Kind::AnswerCount:
        lines << language.GetMessage(26530, {from, to, answers});
        break;
    case Kind::SubjectCount:
        lines << language.GetMessage(26540, {from, to, answers});
        AddItems(lines, dropped, 26550, 26560);
        break;
    case Kind::QuestionImport:
        lines << language.GetMessage(26600, {path, to});
        if (replaced > 0)
            lines << language.GetMessage(26610, {replaced});
        if (!dropped.isEmpty())
            lines << language.GetMessage(26620, {to + 1, from, answers});
        if (keptAnswers > 0)
            lines << language.GetMessage(26630, {keptAnswers, kept});
        break;
    case Kind::SubjectImport:
        lines << language.GetMessage(26640, {path, to});
        if (replaced > 0)
            lines << language.GetMessage(26650, {replaced});
        if (descriptionReplaced)
            lines << language.GetText(26660);
        if (!dropped.isEmpty())
            lines << language.GetMessage(26670, {to + 1, from, answers});
        if (keptAnswers > 0)
            lines << language.GetMessage(26680, {keptAnswers, kept});
        break;
    case Kind::None:
        return {};
    }
    return Lines(lines);
}
