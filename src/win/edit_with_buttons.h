#pragma once
// An edit box that holds buttons of its own (the number box's arrows, the folder box's
// browse button): it keeps them drawn over its themed frame and selects its text when
// entered from the keyboard. The box's own messages go to OnEditMessage.

#include "win/subclass.h"

namespace win {

class EditWithButtons : public Subclass {
protected:
    virtual bool OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

private:
    bool OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) final;
};

} // namespace win
