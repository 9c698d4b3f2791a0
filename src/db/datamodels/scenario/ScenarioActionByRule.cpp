#include "ScenarioActionByRule.h"
