#include "questions/questionlist.h"

#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "model/socioerror.h"

#include <stdexcept>

namespace
{
// Height of a single-line edit box at the default font.
} // namespace

QuestionList::QuestionList(Resize resize) : resize_(std::move(resize))
{
    Default();
}

void QuestionList::Default()
{
    SocioError::Guard("DQuesList::Default()", [&] { SetSize(kDefault, false); });
}

void QuestionList::SetSize(qint32 n, bool byUser)
{
    SocioError::Guard("DQuesList::SetSize()",
                      [&]
                      {
                          if (n < 0)
                              throw std::out_of_range("negative number of questions");
                          if (!byUser)
                              questions_.clear();
                          count_.SetValue(n, byUser);
                          questions_.resize(static_cast<std::size_t>(n));
                          resize_(n);
                      });
}

void QuestionList::SetSize(const QString& text)
{
    SocioError::Guard("DQuesList::SetSize()",
                      [&]
                      {
                          bool ok = false;
                          qint32 n = text.trimmed().toInt(&ok);
                          if (!ok)
                              n = -1;
                          if (n < kMin || n > kMax)
                              throw SocioError(50050, {kMin, kMax});
                          SetSize(n, true);
                      });
}

QuestionRecord& QuestionList::GetSelected(qint32 index)
{
    return SocioError::Guard("DQuesList::GetSelected()",
                             [&]() -> QuestionRecord&
                             {
                                 if (index < 0 || index >= static_cast<qint32>(questions_.size()))
                                     throw std::out_of_range("question index");
                                 return questions_[static_cast<std::size_t>(index)];
                             });
}

const QuestionRecord& QuestionList::GetSelected(qint32 index) const
{
    return const_cast<QuestionList*>(this)->GetSelected(index);
}

bool QuestionList::IsChangedByUser() const
{
    return SocioError::Guard("DQuesList::IsChangedByUser()",
                             [&]
                             {
                                 if (count_.IsChangedByUser())
                                     return true;
                                 for (const QuestionRecord& record : questions_)
                                     if (record.IsChangedByUser())
                                         return true;
                                 return false;
                             });
}

QStringList QuestionList::GridRow(qint32 index) const
{
    const QuestionRecord& record = GetSelected(index);
    return {QString::number(index + 1), record.type.ToString(), record.text.ToString()};
}

QString QuestionList::SummaryText() const
{
    return SocioError::Guard(
        "DQuesList::DrawSummary()",
        [&]
        {
            qint32 positive = 0;
            for (const QuestionRecord& record : questions_)
                if (record.type.IsPositive())
                    ++positive;
            const qint32 count = static_cast<qint32>(questions_.size());
            return InterfaceLanguage::Active().GetMessage(11010, {count, positive, count - positive});
        });
}

QList<QuestionList::CheckItem> QuestionList::ListItems(QuestionRecord::Analysis analyses) const
{
    QList<CheckItem> items;
    for (std::size_t k = 0; k < questions_.size(); ++k)
        items.append({InterfaceLanguage::Active().GetMessage(18220, {static_cast<int>(k + 1)}),
                      questions_[k].Selection(analyses).IsRequested()});
    return items;
}

QList<QuestionList::CheckItem> QuestionList::ListItemsSociogram(bool acceptance) const
{
    QList<CheckItem> items;
    for (std::size_t k = 0; k < questions_.size(); ++k)
    {
        const QuestionRecord& record = questions_[k];
        if (acceptance ? !record.type.IsPositive() : record.type.IsPositive())
            continue;
        items.append({InterfaceLanguage::Active().GetMessage(18220, {static_cast<int>(k + 1)}),
                      record.sociogramAnalysis.IsRequested()});
    }
    return items;
}

void QuestionList::SetSelected(QuestionRecord::Analysis analyses, const QList<bool>& checks)
{
    const std::size_t n = std::min(questions_.size(), static_cast<std::size_t>(checks.size()));
    for (std::size_t k = 0; k < n; ++k)
        questions_[k].Selection(analyses).ToGraph(checks[static_cast<qsizetype>(k)]);
}

void QuestionList::SetSociogramSelected(bool acceptance, const QList<bool>& checks)
{
    qsizetype j = 0;
    for (QuestionRecord& record : questions_)
    {
        // Same split as ListItemsSociogram: acceptance takes the positive questions,
        // rejection every other one.
        if (acceptance ? !record.type.IsPositive() : record.type.IsPositive())
            continue;
        if (j >= checks.size())
            break;
        record.sociogramAnalysis.ToGraph(checks[j++]);
    }
}

void QuestionList::ToFile(FileStream& stream)
{
    SocioError::Guard("DQuesList::ToFile()",
                      [&]
                      {
                          count_.ToFile(stream);
                          for (QuestionRecord& record : questions_)
                              record.ToFile(stream);
                      });
}

void QuestionList::FromFile(FileStream& stream, qint32 version)
{
    SocioError::Guard("DQuesList::FromFile()",
                      [&]
                      {
                          StoredInt32 count;
                          count.FromFile(stream);
                          if (count.GetValue() < kMin || count.GetValue() > kMax)
                              throw SocioError(60020, {stream.Path()});
                          SetSize(count.GetValue(), false);
                          for (QuestionRecord& record : questions_)
                              record.FromFile(stream, version);
                      });
}

void QuestionList::TakeData(const QuestionList& other)
{
    SocioError::Guard("DQuesList::TakeData()",
                      [&]
                      {
                          count_ = other.count_;
                          questions_ = other.questions_;
                      });
}
