# The golden LaTeX of inverse-adj in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex inverse-adj
stdin:
2,1
5,3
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
\section*{Задание 1. Обратная матрица через алгебраические дополнения}
\[
\left(\begin{array}{rr}
2 & 1 \\
5 & 3
\end{array}\right)
\]
\medskip

\[
\left|\begin{array}{rr}
2 & 1 \\
5 & 3
\end{array}\right|
\]
\[ \Delta =2\cdot 3-1\cdot 5=1 \]
\[ {A}_{11}={\left(-1\right)}^{1+1}\cdot {M}_{11}=3 \]
\[ {A}_{12}={\left(-1\right)}^{1+2}\cdot {M}_{12}=-5=-5 \]
\[ {A}_{21}={\left(-1\right)}^{2+1}\cdot {M}_{21}=-1=-1 \]
\[ {A}_{22}={\left(-1\right)}^{2+2}\cdot {M}_{22}=2 \]
\emph{Матрица из алгебраических дополнений:}
\[
\left(\begin{array}{rr}
3 & -5 \\
-1 & 2
\end{array}\right)
\]
\emph{Присоединённая матрица (транспонированная):}
\[
\left(\begin{array}{rr}
3 & -1 \\
-5 & 2
\end{array}\right)
\]
\[ {A}^{-1}=\frac{1}{\Delta }\cdot Adj \]
\textbf{Обратная матрица:}
\[
\left(\begin{array}{rr}
3 & -1 \\
-5 & 2
\end{array}\right)
\]
\[ A\cdot {A}^{-1}=E \]
\[ {c}_{11}=2\cdot 3+1\cdot \left(-5\right)=1 \]
\[ {c}_{12}=2\cdot \left(-1\right)+1\cdot 2=0 \]
\[ {c}_{21}=5\cdot 3+3\cdot \left(-5\right)=0 \]
\[ {c}_{22}=5\cdot \left(-1\right)+3\cdot 2=1 \]
\[
\left(\begin{array}{rr}
1 & 0 \\
0 & 1
\end{array}\right)
\]
\end{document}
stderr:
status: 0
