# The golden LaTeX of matrix in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex matrix
stdin:
A =
1,2
3,4

A^2 - 3A + 2E
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Действия с матрицами}
\noindent A =\par
\[
\left(\begin{array}{rr}
1 & 2 \\
3 & 4
\end{array}\right)
\]
\medskip
\noindent A\textasciicircum{}2 - 3A + 2E\par
\medskip

\[ {A}^{2}= \]
\[ {c}_{11}=1\cdot 1+2\cdot 3=7 \]
\[ {c}_{12}=1\cdot 2+2\cdot 4=10 \]
\[ {c}_{21}=3\cdot 1+4\cdot 3=15 \]
\[ {c}_{22}=3\cdot 2+4\cdot 4=22 \]
\[
\left(\begin{array}{rr}
7 & 10 \\
15 & 22
\end{array}\right)
\]
\[ 3A= \]
\[
\left(\begin{array}{rr}
3 & 6 \\
9 & 12
\end{array}\right)
\]
\[ {A}^{2}-3A= \]
\[
\left(\begin{array}{rr}
4 & 4 \\
6 & 10
\end{array}\right)
\]
\[ 2E= \]
\[
\left(\begin{array}{rr}
2 & 0 \\
0 & 2
\end{array}\right)
\]
\[ {A}^{2}-3A+2E= \]
\[
\left(\begin{array}{rr}
6 & 4 \\
6 & 12
\end{array}\right)
\]
\textbf{Результат:}
\[
\left(\begin{array}{rr}
6 & 4 \\
6 & 12
\end{array}\right)
\]
\end{document}
stderr:
status: 0
