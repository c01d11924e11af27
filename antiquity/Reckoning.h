#pragma once

class App;

// The year's reckoning: harvest, rats and the hunger figure (BerechnenUnterprogramm),
// then famine, plague and immigration (Berechnen, which runs the first part). Five
// random fractions a year, in the order yield, rats, starvation, plague, immigration.
namespace zebulor {

void BerechnenUnterprogramm(App& app);
void Berechnen(App& app);

}  // namespace zebulor
