<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Ohmira</name>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Přetečení rozsahu čísel</source>
        <translation>Numeric overflow</translation>
    </message>
    <message>
        <source>Neplatná početní operace</source>
        <translation>Invalid arithmetic operation</translation>
    </message>
    <message>
        <source>Výstup nelze zapsat: %1</source>
        <translation>Cannot write the output: %1</translation>
    </message>
    <message>
        <source>Neočekávaná chyba</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Hodnota:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Hledej</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Ser.</translation>
    </message>
    <message>
        <source>Známý odpor</source>
        <translation>Known R</translation>
    </message>
    <message>
        <source>Sériová kombinace</source>
        <translation>Series combination</translation>
    </message>
    <message>
        <source>Paralelní kombinace</source>
        <translation>Parallel combination</translation>
    </message>
    <message>
        <source>Zadané:</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>Nic|R1|R2|R1 dekáda|R2 dekáda</source>
        <translation>None|R1|R2|R1 decade|R2 decade</translation>
    </message>
    <message>
        <source>Sestav z kombinace</source>
        <translation>Build from pair</translation>
    </message>
    <message>
        <source>Hodnoty</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Kombinace</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Dělič Návrh</source>
        <translation>Divider design</translation>
    </message>
    <message>
        <source>Dělič výpočet</source>
        <translation>Divider calculator</translation>
    </message>
    <message>
        <source>Odporové řady</source>
        <translation>Resistor series</translation>
    </message>
    <message>
        <source>Sítě</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source> Výsledek [Ohm]</source>
        <translation> Result [Ohm]</translation>
    </message>
    <message>
        <source> Chyba [%]</source>
        <translation> Error [%]</translation>
    </message>
    <message>
        <source> Rozdíl [Ohm]</source>
        <translation> Diff. [Ohm]</translation>
    </message>
    <message>
        <source>Zadaná pevná hodnota je mimo rozsah</source>
        <translation>The known resistor is out of range</translation>
    </message>
    <message>
        <source>Zadaný řetězec není číslo</source>
        <translation>The value entered is not a number</translation>
    </message>
    <message>
        <source>Zadaná hodnota je mimo rozsah</source>
        <translation>The value entered is out of range</translation>
    </message>
    <message>
        <source>Hledání...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Třídění sériové...</source>
        <translation>Sorting series...</translation>
    </message>
    <message>
        <source>Třídění paralelní...</source>
        <translation>Sorting parallel...</translation>
    </message>
    <message>
        <source>Třídění ...</source>
        <translation>Sorting...</translation>
    </message>
    <message>
        <source>  UOUT korig [V]</source>
        <translation>  Vout corr. [V]</translation>
    </message>
    <message>
        <source>  UIN korig [V]</source>
        <translation>  Vin corr. [V]</translation>
    </message>
    <message>
        <source> Chyba UOUT [%]</source>
        <translation> Error Vout [%]</translation>
    </message>
    <message>
        <source> Rozdíl UOUT [V]</source>
        <translation> Diff. Vout [V]</translation>
    </message>
    <message>
        <source>  Rozdíl UIN [V]</source>
        <translation>  Diff. Vin [V]</translation>
    </message>
    <message>
        <source>Pro zadané hodnoty nelze dělič spočítat. %1.</source>
        <translation>The divider cannot be computed for these values. %1.</translation>
    </message>
    <message>
        <source>%1 není kladný</source>
        <translation>%1 is not positive</translation>
    </message>
    <message>
        <source>%1 nenalezen</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze.</source>
        <translation>The exact resistance is not positive; it cannot be built from a pair.</translation>
    </message>
    <message>
        <source>Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace.</source>
        <translation>No exact resistance was found; there is nothing to build from a pair.</translation>
    </message>
    <message>
        <source>Zadané řetězece nejsou čísla</source>
        <translation>The values entered are not numbers</translation>
    </message>
    <message>
        <source>Zapojení</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Výsledek [Ohm]</source>
        <translation>Result [Ohm]</translation>
    </message>
    <message>
        <source>Chyba [%]</source>
        <translation>Error [%]</translation>
    </message>
    <message>
        <source>Rozdíl [Ohm]</source>
        <translation>Difference [Ohm]</translation>
    </message>
    <message>
        <source>Součástek</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Vyloučená hodnota není číslo</source>
        <translation>An excluded value is not a number</translation>
    </message>
    <message>
        <source>Po vyloučení nezbyla žádná hodnota</source>
        <translation>No value is left after the exclusions</translation>
    </message>
    <message>
        <source>Vlastní hodnoty</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt);;Všechny soubory (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Vlastní…</source>
        <translation>Own…</translation>
    </message>
    <message>
        <source>Součástek nejvýše:</source>
        <translation>Max. parts:</translation>
    </message>
    <message>
        <source>Vyloučit:</source>
        <translation>Exclude:</translation>
    </message>
    <message>
        <source>Řádek %1 souboru %2: %3</source>
        <translation>Line %1 of the file %2: %3</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>nelze přečíst</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>obsahuje hodnotu, která není větší než 0</source>
        <translation>holds a value that is not greater than 0</translation>
    </message>
    <message>
        <source>obsahuje hodnotu mimo rozsah 0R01 až 100M</source>
        <translation>holds a value outside 0R01 to 100M</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>hodnoty</source>
        <translation>values</translation>
    </message>
    <message>
        <source>hodnot</source>
        <translation>values</translation>
    </message>
    <message>
        <source>Soubor je v kódování %1, uložte ho v kódování UTF-8</source>
        <translation>The file is encoded in %1; save it as UTF-8</translation>
    </message>
    <message>
        <source>Soubor obsahuje více než %1 různých hodnot</source>
        <translation>The file holds more than %1 different values</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst</source>
        <translation>The file %1 cannot be read</translation>
    </message>
    <message>
        <source>Soubor %1 je větší než 1 MB</source>
        <translation>The file %1 is larger than 1 MB</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Soubor neobsahuje žádnou hodnotu</source>
        <translation>The file holds no value</translation>
    </message>
    <message>
        <source>Tolerance %1 musí být alespoň 0 % a méně než 100 %.</source>
        <translation>The tolerance of %1 must be at least 0 % and less than 100 %.</translation>
    </message>
    <message>
        <source>Odpor %1 musí být větší než 0.</source>
        <translation>Resistor %1 must be greater than 0.</translation>
    </message>
    <message>
        <source>Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“.</source>
        <translation>UOUT window: the lower bound must not be greater than the upper one.</translation>
    </message>
    <message>
        <source>normální</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>rovnoměrné</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>Řada:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Rozdělení:</source>
        <translation>Distrib.:</translation>
    </message>
    <message>
        <source>UOUT od:</source>
        <translation>Window:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Tolerance…</source>
        <translation>Tolerance…</translation>
    </message>
    <message>
        <source>Jmenovitě</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>Nejhorší případ</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>Vzorky</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>V toleranci: %1</source>
        <translation>In window: %1</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Jmenovitě [V]</source>
        <translation>Nominal [V]</translation>
    </message>
    <message>
        <source>Odchylka [%]</source>
        <translation>Deviation [%]</translation>
    </message>
    <message>
        <source>Statisticky (RSS)</source>
        <translation>Statistical (RSS)</translation>
    </message>
    <message>
        <source>na zařízení není místo</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>výstup je zavřený</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>chyba zařízení</source>
        <translation>a device error</translation>
    </message>
    <message>
        <source>soubor by byl příliš velký</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>zápis není dovolen</source>
        <translation>writing is not permitted</translation>
    </message>
    <message>
        <source>Výsledky patří k předchozímu zadání – stiskněte Hledej</source>
        <translation>These results belong to earlier input – press Search</translation>
    </message>
    <message>
        <source>I1 do:</source>
        <translation>I1 max:</translation>
    </message>
    <message>
        <source>I1 je proud odporem R1, ze vstupu do děliče: I1 = IOUT + I2, sloupec „I1 [A]“. Hledají se jen návrhy, jejichž I1 není větší. Prázdné pole: bez omezení.</source>
        <translation>I1 is the current through R1, from the input into the divider: I1 = IOUT + I2, the column “I1 [A]”. Only designs whose I1 is not larger are searched. An empty field: no limit.</translation>
    </message>
    <message>
        <source>Žádný návrh: UOUT musí být menší než UIN.</source>
        <translation>No design: UOUT must be below UIN.</translation>
    </message>
    <message>
        <source>Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT.</source>
        <translation>No design: I1 = IOUT + I2, so the I1 limit must be above IOUT.</translation>
    </message>
    <message>
        <source>Žádná dvojice řady %1 nemá chybu UOUT pod %2 %.</source>
        <translation>No pair of %1 has a UOUT error below %2 %.</translation>
    </message>
    <message>
        <source>Žádná dvojice řady %1 nemá chybu UOUT pod %2 % při I1 do %3 A.</source>
        <translation>No pair of %1 has a UOUT error below %2 % with I1 up to %3 A.</translation>
    </message>
    <message>
        <source>Limit proudu I1 musí být větší než nula.</source>
        <translation>The I1 limit must be above zero.</translation>
    </message>
    <message>
        <source>%1 je hodnota řady %2</source>
        <translation>%1 is a value of the %2 series</translation>
    </message>
    <message>
        <source>%1 je jednou z vlastních hodnot</source>
        <translation>%1 is one of your own values</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>není konečné číslo: %1</source>
        <translation>not a finite number: %1</translation>
    </message>
    <message>
        <source>Volba %1 je zadána dvakrát</source>
        <translation>The option %1 is given twice</translation>
    </message>
    <message>
        <source>%1: chybí %2</source>
        <translation>%1: %2 missing</translation>
    </message>
    <message>
        <source>jazyk musí být cs nebo en, ne „%1“</source>
        <translation>the language must be cs or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>desetinný oddělovač musí být „.“ nebo „,“, ne „%1“</source>
        <translation>the decimal separator must be &quot;.&quot; or &quot;,&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>násobitel</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 musí být %2, ne %3</source>
        <translation>the %1 must be %2, not %3</translation>
    </message>
    <message>
        <source>řada</source>
        <translation>series</translation>
    </message>
    <message>
        <source>musí být celé číslo od %1 do %2, ne %3</source>
        <translation>must be a whole number from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>Chybí příkaz</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>Chybí %1</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>Nečekaný argument: %1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>Nečekané argumenty: %1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1: příliš mnoho hodnot</source>
        <translation>%1: too many values</translation>
    </message>
    <message>
        <source>%1: chybí hodnota</source>
        <translation>%1: a value is missing</translation>
    </message>
    <message>
        <source>%1 nelze zadat spolu s %2</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>%1: nelze přečíst %2</source>
        <translation>%1: cannot read %2</translation>
    </message>
    <message>
        <source>Nápovědu vypíše volba --help.</source>
        <translation>Run with --help for more information.</translation>
    </message>
    <message>
        <source>odpor</source>
        <translation>resistor</translation>
    </message>
    <message>
        <source>dekáda musí být pořadí položky 0..8, ne %1</source>
        <translation>the decade must be an item index 0..8, not %1</translation>
    </message>
    <message>
        <source>název souboru je prázdný</source>
        <translation>the file name is empty</translation>
    </message>
    <message>
        <source>rozdělení</source>
        <translation>distribution</translation>
    </message>
    <message>
        <source>výstup je otevřen jen pro čtení</source>
        <translation>the output is open for reading only</translation>
    </message>
</context>
</TS>
