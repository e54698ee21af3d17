#pragma once
// Makes the item classes known to the meta-type system by name, so that
// LNJson::fromJson can find the class of a list element ("WebApiXxx*") and
// QML can read QList<WebApiXxx*> properties. Called at start-up and by tests.

class WebApiMetaTypes
{
public:
    // Registers every item pointer type and its list type; safe to call again.
    static void registerAll();
};
