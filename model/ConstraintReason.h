#pragma once

#include <QString>

class OptionChoice;

// Why a choice cannot be chosen now, in the user's language. The window
// shows it as the tool tip of a disabled choice, the command line prints it
// when it refuses a combination: both speak the same words.
class ConstraintReason
{
public:
    // One line per marked choice (or combination of choices) that forbids
    // `choice`; empty when it is free.
    static QString of(const OptionChoice* choice);
    // A choice as a reason names it: its text, or "On"/"Off" for a switch
    // whose choices are the bare words "True" and "False".
    static QString choiceText(const OptionChoice* choice);
};
