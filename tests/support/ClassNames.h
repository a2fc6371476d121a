/*
 * Supplies one fixed list of forty pupil names for tests that need a full class. The list includes
 * accented letters, apostrophes, several given names and surnames, and very long entries.
 */
#pragma once

// A full class of forty pupils, as a teacher might type them: accents, apostrophes, two
// surnames, and names of the longest length a register takes (40 characters).

#include <QStringList>

// Returns a new list each call, always in the same order. Callers that take a leading slice, such
// as the first thirty, get the same pupils every time.
inline QStringList fortyPupils()
{
    // "Maria Francesca Giovanna Della Valle Ros" is exactly 40 characters and sits 25th, so any
    // slice of the first thirty includes it. "Niccolò D'Amico" carries both an accented letter and
    // an apostrophe in one name.
    return {
        QStringLiteral("Alessandro Bianchi"),
        QStringLiteral("Alice Romano"),
        QStringLiteral("Andrea Colombo"),
        QStringLiteral("Anna Maria Ricci"),
        QStringLiteral("Beatrice Marino"),
        QStringLiteral("Camilla Greco"),
        QStringLiteral("Chiara Bruno"),
        QStringLiteral("Davide Gallo"),
        QStringLiteral("Edoardo Conti"),
        QStringLiteral("Elena De Luca"),
        QStringLiteral("Emma Mancini"),
        QStringLiteral("Federico Costa"),
        QStringLiteral("Francesco Giordano"),
        QStringLiteral("Gabriele Rizzo"),
        QStringLiteral("Giacomo Lombardi"),
        QStringLiteral("Giorgia Moretti"),
        QStringLiteral("Giulia Barbieri"),
        QStringLiteral("Giuseppe Fontana"),
        QStringLiteral("Greta Santoro"),
        QStringLiteral("Leonardo Mariani"),
        QStringLiteral("Lorenzo Rinaldi"),
        QStringLiteral("Luca Caruso"),
        QStringLiteral("Ludovica Ferrara"),
        QStringLiteral("Marco Galli"),
        QStringLiteral("Maria Francesca Giovanna Della Valle Ros"),
        QStringLiteral("Martina Martini"),
        QStringLiteral("Matilde Leone"),
        QStringLiteral("Matteo Longo"),
        QStringLiteral("Mattia Gentile"),
        QStringLiteral("Niccolò D'Amico"),
        QStringLiteral("Noemi Martinelli"),
        QStringLiteral("Pietro Vitale"),
        QStringLiteral("Riccardo Lombardo"),
        QStringLiteral("Sara Serra"),
        QStringLiteral("Sofia Coppola"),
        QStringLiteral("Tommaso De Santis"),
        QStringLiteral("Valentina D'Angelo"),
        QStringLiteral("Vittoria Marchetti"),
        QStringLiteral("Pierfrancesco Alessandro Bonaventura Sa"),
        QStringLiteral("Zoe Ferri"),
    };
}
