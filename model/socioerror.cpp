#include "model/socioerror.h"

#include "language/interfacelanguage.h"

SocioError::SocioError(int code) : SocioError(code, {})
{
}

SocioError::SocioError(int code, const MessageArguments& args)
    : message_(InterfaceLanguage::Active().GetError(code, args)), utf8_(message_.toUtf8())
{
}
