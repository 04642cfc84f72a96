#include "questions/questionpolarity.h"

#include "language/interfacelanguage.h"
#include "model/socioerror.h"

QString QuestionPolarity::Invert()
{
    return SocioError::Guard("DQuesElemType::Invert()",
                             [&]
                             {
                                 value_.SetValue(IsPositive() ? 0 : 1, true);
                                 return ToString();
                             });
}

QString QuestionPolarity::ToString() const
{
    return SocioError::Guard("DQuesElemType::ToString()",
                             [&] { return InterfaceLanguage::Active().GetText(IsPositive() ? 40200 : 40210); });
}
