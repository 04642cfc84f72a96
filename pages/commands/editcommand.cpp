#include "pages/commands/editcommand.h"

#include "language/interfacelanguage.h"

void EditCommand::SetText(int id, MessageArguments args)
{
    textId_ = id;
    textArguments_ = std::move(args);
    Retranslate();
}

void EditCommand::Retranslate()
{
    if (textId_ != 0)
        setText(InterfaceLanguage::Active().GetMessage(textId_, textArguments_));
}
