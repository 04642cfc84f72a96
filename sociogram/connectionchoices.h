#pragma once

#include "sociogram/choicerank.h"

// The two directions of a connection: the chooser's best rank for the chosen
// subject and, once the choice is mutual, the chosen subject's best rank for
// the chooser.
class ConnectionChoices
{
public:
    ChoiceRank forward;
    ChoiceRank backward;
    bool mutual = false;
};
