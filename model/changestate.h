#pragma once

// Whether the user changed a stored value since it was last written to a file.
class ChangeState
{
public:
    void FromUser() { fromUser_ = true; }
    bool IsFromUser() const { return fromUser_; }
    void Saved() { fromUser_ = false; }

private:
    bool fromUser_ = false;
};
