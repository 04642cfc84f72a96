#include "picture/analysisoption.h"

#include "language/interfacelanguage.h"
#include "model/socioerror.h"

QStringList AnalysisOption::Texts() const
{
    QStringList texts;
    for (const int id : textIds_)
        texts << InterfaceLanguage::Active().GetText(id);
    return texts;
}

void AnalysisOption::Choose(int index)
{
    if (index >= 0 && index < int(textIds_.size()))
        value_.SetValue(index, true);
}

void AnalysisOption::FromFileOrDefault(FileStream& stream)
{
    value_.FromFile(stream);
    if (GetValue() < 0 || GetValue() >= qint32(textIds_.size()))
        value_.SetValue(0, false);
}

void AnalysisOption::TakeData(const AnalysisOption& other)
{
    // The texts are the kind's own static array, so the same kind shares it.
    Q_ASSERT(textIds_.data() == other.textIds_.data());
    value_ = other.value_;
}
