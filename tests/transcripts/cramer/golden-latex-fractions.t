# The golden LaTeX of cramer in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex cramer
stdin:
1,2,5
3,4,6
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
\section*{Задание 1. Правило Крамера}
\[
\left(\begin{array}{rrr}
1 & 2 & 5 \\
3 & 4 & 6
\end{array}\right)
\]
\medskip

\[ \Delta = \]
\[
\left|\begin{array}{rr}
1 & 2 \\
3 & 4
\end{array}\right|
\]
\[ \Delta =1\cdot 4-3\cdot 2=-2\neq 0 \]
\[ {\Delta }_{1}= \]
\[
\left|\begin{array}{rr}
5 & 2 \\
6 & 4
\end{array}\right|
\]
\[ {\Delta }_{1}=5\cdot 4-6\cdot 2=8 \]
\[ {\Delta }_{2}= \]
\[
\left|\begin{array}{rr}
1 & 5 \\
3 & 6
\end{array}\right|
\]
\[ {\Delta }_{2}=1\cdot 6-3\cdot 5=-9 \]
\medskip

\[ \boxed{{x}_{1}=\frac{{\Delta }_{1}}{\Delta }=\frac{8}{-2}=-4} \]
\[ \boxed{{x}_{2}=\frac{{\Delta }_{2}}{\Delta }=\frac{-9}{-2}=\frac{9}{2}} \]
\end{document}
stderr:
status: 0
