#pragma once

// Every screen of the program, one value per form. Screens name each other only by these;
// the wiring (screens/ScreenWiring.cpp) alone knows which class makes which screen.
enum class ScreenId {
    Inizio, // frmInizio
    Operativo, // FrmOperativo
    StampaEsercizio, // FrmStampaEsercizio
    Attestato, // FrmAttestato
    Valutazione, // FrmValutazione
    StampaSchede, // FrmStampaSchede
    InizioSchedario, // FrmInizioSchedario
    Sfondo, // frmSfondo
    Maschera, // frmMaschera
    Istruzioni, // frmIstruzioni
    Operazioni, // frmOperazioni
    Esempi, // frmEsempi
    Autore, // frmAutore
    Informazioni, // frmInformazioni
    Istruzioni2, // frmIstruzioni2
    NonFunziona, // frmNonFunziona
    Impostazioni, // FrmImpostazioni
    ChiSei, // frmChiSei
    Registro, // FrmRegistro
};
